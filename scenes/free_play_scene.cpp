// "freeoyunekrani": free play. A tower of 16 floors on its pedestal; every press lets the
// first block that lands on the ground be taken away and rebuilt into the next of the 27
// slots on top, until the tower falls into the balance check.
#include "scenes/scene_list.h"

#include "game/free/free_play_autoplayer.h"
#include "game/free/gerihareket.h"
#include "game/free/ilerihareket.h"
#include "game/free/kuphareket.h"
#include "game/tower_floors.h"
#include "platform/system.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/overlays.h"
#include "scenes/tower_layout.h"
#include "scenes/tower_scene_parts.h"
#include "scenes/widget_kit.h"

#include <string>

namespace bt::scenes {

using namespace content;

namespace {

// The blocks' first top slot ends at (13.40709, 5.543375, 5.31), lying along x: the
// tower stands on that axis, and its top floor lies across it with its top 0.15 below.
// Under the top floor lies a thin board, "denge", that no block behaviour moves: no
// push can take it out alone, and it comes down only with the floors around it.
constexpr int floors = 16;
constexpr float boardHeight = 0.08f;
constexpr Vec3 towerFoot{13.40709f, 5.543375f - 0.15f - blockSize.y * floors - boardHeight, 5.31f};

struct BlockParts {
    ObjectRef blok, blokneredencikacak, click, tahtadusme, efekt;
};

BlockParts buildBlockParts() {
    const auto& lib = assets::library();
    BlockParts p;
    p.blokneredencikacak = createObject("blokneredencikacak");
    p.click = createObject("click");
    addSoundSource(p.click, lib.woodKnock);
    p.tahtadusme = createObject("tahtadusme");
    addSoundSource(p.tahtadusme, lib.woodDrop);
    p.efekt = createObject("efekt");
    addEffect(p.efekt, Effect::Dust, 1.2f);
    makeTemplate(p.efekt);

    p.blok = createObject("blok");
    setLocalScale(p.blok, blockSize);
    addMesh(p.blok, Shape::Box, colours::white, true);
    addBody(p.blok, Body::Dynamic, 1.f);
    return p;
}

void attachBlock(ObjectRef block, const BlockParts& p) {
    auto& k = addBehaviour<kuphareket>(block);
    k.blok = p.blok;
    k.blokneredencikacak = p.blokneredencikacak;
    k.click = p.click;
    k.tahtadusme = p.tahtadusme;
    k.efekt = p.efekt;
}

std::string blockName(int k) { return k == 0 ? std::string("Cube") : "Cube " + std::to_string(k); }

}  // namespace

void buildFreePlay() {
    setLightDirection({-0.45f, -1.f, 0.35f});
    buildGround("zemin", "zemin");
    buildTable("masa", "masa", towerFoot);

    BlockParts parts = buildBlockParts();
    // Copies of the template are blocks like the others: pressed, pushed and rebuilt in turn.
    attachBlock(parts.blok, parts);
    makeTemplate(parts.blok);
    auto attach = [&](int, int, ObjectRef block) { attachBlock(block, parts); };
    buildTower({floors - 1, towerFoot, 0}, blockName, attach);
    Vec3 boardFoot = towerFoot + Vec3{0, blockSize.y * (floors - 1), 0};
    ObjectRef board = createObject("denge", {}, boardFoot + Vec3{0, boardHeight / 2, 0});
    setLocalScale(board, {blockSize.x, boardHeight, blockSize.x});
    addMesh(board, Shape::Box, {0.55f, 0.22f, 0.16f, 1}, true);
    addBody(board, Body::Dynamic, 0.3f);
    startAtRest(board);
    setObjectTag(board, "denge");
    // The top floor lies across the one below the board, as every floor does.
    constexpr int topFirst = (floors - 1) * blocksPerFloor;
    buildTower({1, boardFoot + Vec3{0, boardHeight, 0}, 90}, [](int k) { return blockName(topFirst + k); },
               attach);

    Vec3 axis{towerFoot.x, 0, towerFoot.z};
    // 3.9 units from the tower's axis: the tower fills about three quarters of the screen's
    // height, and at the narrowest view a floor is some 24 px tall on a phone held
    // sideways (360 px high). The slots the rebuilt blocks go to rise above the view: a
    // finger drags it up to them, or the zoom buttons widen it.
    OrbitCamera camera = buildOrbitCamera(axis, -35, 3.4f, 6, 100, 0.65f);
    buildCameraButtons(camera, -2.f, 3.5f);

    addBehaviour<gerihareket>(buildPushButton("gerihareket", false));
    addBehaviour<ilerihareket>(buildPushButton("ilerihareket", true));
    buildPushCaption();
    buildReplayButton();

    buildInstructions(camera.camera);
    buildBackKey();
    addMusicSwitch();
    // The board sinks into this low, wide box only when the tower falls, wherever the
    // rubble holds it. The result's label "scoretext" is the dialog's headline.
    buildBalanceCheck(axis + Vec3{0, 1.6f, 0}, {40, 4, 40}, "scoretext");
    addScreenFade();
    if (autoplayRequested()) addBehaviour<FreePlayAutoplayer>(createObject("FreePlayAutoplayer"));
}

}  // namespace bt::scenes

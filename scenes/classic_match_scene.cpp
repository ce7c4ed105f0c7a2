// "2kisioyunekrani": the classic match against the computer on a tower of 54 blocks.
#include "scenes/scene_list.h"

#include "game/classic/classic_autoplayer.h"
#include "game/classic/gerihareket2.h"
#include "game/classic/ilerihareket2.h"
#include "game/classic/kuphareket2.h"
#include "game/classic/tekraroyna.h"
#include "game/classic/anladimbutonu.h"
#include "game/kayma_sesi.h"
#include "platform/system.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/overlays.h"
#include "scenes/tower_layout.h"
#include "scenes/tower_scene_parts.h"

namespace bt::scenes {

using namespace content;

namespace {
constexpr Vec3 tableTop{0, 1, 0};
// The camera, the dust direction and the turn sign all derive from this angle, so changing it here
// keeps them in step.
constexpr float viewYaw = 30;  // the camera starts on a corner, seeing two faces of the tower
}  // namespace

void buildClassicMatch() {
    const auto& lib = assets::library();
    setLightDirection({-0.45f, -1.f, 0.35f});
    buildGround("zemin", "zemin");
    buildTable("masa", "masa", tableTop);

    // 3.9 units from the tower's axis: the 18 floors fill about 85 % of the screen's
    // height, and at the narrowest view a floor is some 24 px tall on a phone held
    // sideways (360 px high).
    OrbitCamera view = buildOrbitCamera(tableTop, viewYaw, 4.2f, 6, 100, 0.68f);

    ObjectRef click = createObject("click");
    addSoundSource(click, lib.click);
    ObjectRef drop = createObject("tahtadusme");
    addSoundSource(drop, lib.woodDrop);
    auto& scrape = addBehaviour<KaymaSesi>(createObject("KaymaSesi"));
    scrape.ses = createObject("kaymaSes");
    addSoundSource(scrape.ses, lib.scrape, 0.5f);
    ObjectRef chime = createObject("sira");
    addSoundSource(chime, lib.turnChime);
    ObjectRef dust = createObject("efekt");
    addEffect(dust, Effect::Dust, 1.2f);
    makeTemplate(dust);
    // Dust is thrown a unit towards where the camera starts.
    ObjectRef towardsCamera = createObject("blokneredencikacak", {}, {}, quatFromEuler({0, viewYaw + 180, 0}));

    bool secondSeat = tekraroyna::ikioyuncu == 1 && autoplayRequestedForSecondSeat();
    auto bot = autoplayRequested() || secondSeat ? &addBehaviour<ClassicAutoplayer>(createObject("ClassicAutoplayer")) : nullptr;
    if (bot) bot->koltuklar = {autoplayRequested(), secondSeat};

    buildTower({18, tableTop, 0}, [](int k) { return kuphareket2::blockName(k + 1); },
               [&](int k, int, ObjectRef block) {
                   auto& b = addBehaviour<kuphareket2>(block);
                   b.blokneredencikacak = towardsCamera;
                   b.efekt = dust;
                   b.click = click;
                   b.tahtadusme = drop;
                   b.sira = chime;
                   // The top floor's middle block reaches the balance check's volume
                   // only when the tower has fallen.
                   if (k == 52) setObjectTag(block, "denge");
                   if (bot) bot->blocks.push_back({block, k + 1});
                   scrape.bloklar.push_back(block);
               });

    Quat yaw = quatFromEuler({0, viewYaw, 0});
    buildTurnSign(tableTop + rotateVector(yaw, {3.4f, 0, -0.5f}) + Vec3{0, 1, 0}, viewYaw);

    addBehaviour<gerihareket2>(buildPushButton("gerihareket2", false));
    ObjectRef forward = buildPushButton("ilerihareket2", true);
    addBehaviour<ilerihareket2>(forward);
    buildPushCaption();
    buildCameraButtons(view, -2.f, 1.5f);
    ObjectRef replay = buildReplayButton().self();
    ObjectRef instructions = buildInstructions(view.camera).self();

    if (bot) {
        bot->instructions = instructions;
        bot->forward = forward;
        bot->replay = replay;
    }

    buildBackKey();
    addMusicSwitch();
    // The result is written on the turn sign, and repeated as the dialog's headline.
    buildBalanceCheck(tableTop + Vec3{0, 1, 0}, {16, 4, 16}, "SonucYazisi");
    addScreenFade();
}

}  // namespace bt::scenes

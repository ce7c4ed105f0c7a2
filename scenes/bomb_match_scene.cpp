// Scene 1, the bomb match: 51 blocks on 17 floors on a pedestal, the time bomb beside
// it, the camera rig, the effects and sounds, and the interface.
#include "scenes/scene_list.h"

#include "game/bomb/denge_script.h"
#include "game/bomb/kup_script.h"
#include "game/bomb/otomatik_oyuncu.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/free/parmakkamera.h"
#include "game/kayma_sesi.h"
#include "game/tower_floors.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "platform/texts.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/bomb_match_end_card.h"
#include "scenes/bomb_match_feedback.h"
#include "scenes/bomb_match_hud.h"
#include "scenes/bomb_match_two_player.h"
#include "scenes/overlays.h"
#include "scenes/tower_layout.h"
#include "shared/two_players.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bt::scenes {

using namespace content;

namespace {

constexpr int floors = 17;
constexpr Vec3 towerFoot{0, 1, 0};  // on top of the pedestal
// On the ground, off the lines along which pushed blocks fall, and near enough to the
// tower that the camera keeps it above the screen's bottom edge from every side.
constexpr Vec3 bombAt{2.0f, 0, -1.85f};
constexpr float landingVolume = 0.35f;  // about -9 dB under the clip's peak

ObjectRef sound(std::string_view name, SoundClip clip, float volume = 1, bool loop = false, bool playOnCreate = false,
               bool ducksOthers = false) {
    ObjectRef o = createObject(name);
    addSoundSource(o, clip, volume, loop, playOnCreate, ducksOthers);
    return o;
}

ObjectRef effectTemplate(std::string_view name, Effect effect, float lifetime) {
    ObjectRef o = createObject(name);
    addEffect(o, effect, lifetime);
    makeTemplate(o);
    return o;
}

// The computer draws from these 41. Every middle block twice: pushed along its length it
// slides out cleanly and leaves both sides holding the floor above. Once each, a side
// block of the odd floors 1 to 13, sides taken in turn, for variety. Every floor is
// there, so while any floor is intact some draw can hold.
std::vector<std::int32_t> computerCandidates() {
    std::vector<std::int32_t> list;
    for (int f = 0; f < floors; ++f) list.insert(list.end(), {blocksPerFloor * f + 1, blocksPerFloor * f + 1});
    for (int f = 1; f <= 13; f += 2) list.push_back(blocksPerFloor * f + (f % 4 == 1 ? 0 : 2));
    return list;
}

// The watcher rides a thin board laid across the top floor, turned as a next floor would
// be: it spans all three top blocks, so pushing any one of them out leaves it resting on
// the others, while a toppling tower throws it metres sideways.
ObjectRef buildBalanceWatcher(YeniOyunPcScripti& match) {
    constexpr float boardHeight = 0.1f;
    Vec3 onTop = towerFoot + Vec3{0, blockSize.y * floors + boardHeight / 2, 0};
    ObjectRef board = createObject("DengeScript", {}, onTop, quatFromEuler({0, floors % 2 == 1 ? 90.f : 0.f, 0}));
    setLocalScale(board, {blockSize.x, boardHeight, blockSize.z});
    addMesh(board, Shape::Box, {0.55f, 0.22f, 0.16f, 1}, true);
    addBody(board, Body::Dynamic, 0.3f);
    startAtRest(board);
    auto& watcher = addBehaviour<DengeScript>(board);
    watcher.BildirimBaslik = match.BildirimText;
    watcher.kazandinizSes = match.kazandinizSes;
    watcher.kaybettinizSes = match.kaybettinizSes;
    return board;
}

void buildBomb(YeniOyunPcScripti& match) {
    ObjectRef bomb = createObject("silindir", {}, bombAt + Vec3{0, 0.45f, 0});
    setLocalScale(bomb, {0.8f, 0.9f, 0.8f});
    addMesh(bomb, Shape::Cylinder, {0.13f, 0.13f, 0.15f, 1});
    addBody(bomb, Body::Static);
    ObjectRef fuse = createObject("Fitil", {}, bombAt + Vec3{0, 1.02f, 0});
    setLocalScale(fuse, {0.12f, 0.26f, 0.12f});
    addMesh(fuse, Shape::Cylinder, {0.45f, 0.42f, 0.38f, 1});
    match.silindir = bomb;

    ObjectRef* sticks[] = {&match.dinamit1, &match.dinamit2, &match.dinamit3, &match.dinamit4};
    const Vec3 around[] = {{0.52f, 0, 0}, {0, 0, -0.52f}, {-0.52f, 0, 0}, {0, 0, 0.52f}};
    for (int k = 0; k < 4; ++k) {
        ObjectRef stick = createObject("dinamit" + std::to_string(k + 1), {}, bombAt + around[k] + Vec3{0, 0.4f, 0});
        setLocalScale(stick, {0.17f, 0.8f, 0.17f});
        addMesh(stick, Shape::Cylinder, {0.85f, 0.1f, 0.08f, 1});
        *sticks[k] = stick;
    }
}

// The rig stands on the tower's axis; the camera sits behind it, opposite its forward
// axis, so turning the rig's forward away from a block brings that block into view. Near
// enough that the tower fills about three quarters of the screen's height from every
// side (a floor some 14 to 16 px tall on a phone held sideways, 360 px high), from just
// under the turn banner to the bottom edge.
constexpr Vec3 rigAt{0, 3.3f, 0};
constexpr Vec3 eye{0, 1.9f, -8.f};
constexpr Vec3 lookAt{0, 0.9f, 0};

ObjectRef buildCameraRig(YeniOyunPcScripti& match) {
    ObjectRef rig = createObject("Kamera", {}, rigAt);
    ObjectRef camera = createObject("Main Camera", rig, eye, rotationLookingAlong(lookAt - eye, {0, 1, 0}, {}));
    addCamera(camera, 52);
    match.Kamera = rig;
    return camera;
}

// Fingers on the tower turn the rig as the turn buttons do, in the player's turn only;
// a pinch brings the camera as near as a floor 26 px tall on that phone, and a drag up or
// down reaches the lowest and the highest floors from there.
void buildViewFingers(YeniOyunPcScripti& match, ObjectRef rig, ObjectRef camera) {
    auto& fingers = addBehaviour<ParmakKamera>(createObject("ParmakKamera"));
    fingers.kamera = rig;
    fingers.goz = camera;
    fingers.mesafe = (lookAt - eye).length();
    fingers.enYakin = 5.f;
    fingers.enUzak = fingers.mesafe + 1.2f;
    fingers.enAlcak = -2.2f;
    fingers.enYuksek = 1.6f;
    YeniOyunPcScripti* m = &match;
    fingers.izinli = [m] { return m->OyunSirasi == 0 && !YeniOyunPcScripti::GameOverDurumu; };
}

}  // namespace

void buildBombMatch() {
    const auto& lib = assets::library();
    const int dil = languageOrFallback(getSetting("Dil"));
    setSkyColour({0.5f, 0.66f, 0.86f, 1});
    setLightDirection({-0.45f, -1.f, 0.35f});

    ObjectRef controller = createObject("YeniOyunPcScripti");
    auto& match = addBehaviour<YeniOyunPcScripti>(controller);
    match.CekilecekSayilar = computerCandidates();
    // Stronger than the default. No upward modifier: blasted from the bomb itself, each
    // floor is thrown along its own line (the low ones outwards, the high ones upwards),
    // so the tower scatters; a centre pushed below the ground would make those lines
    // nearly parallel and send the tower off as one column.
    match.radius = 10;
    match.power = 14;
    match.upforce = 0;

    buildGround("zemin", "zemin");
    buildTable("Masa", "masa", towerFoot);

    ObjectRef facing = createObject("EfektYonu", {}, {}, quatFromEuler({-90, 0, 0}));  // effects rise upwards
    match.efektNeredenCikacak = facing;
    match.efekt = effectTemplate("PatlamaEfekti", Effect::Explosion, 2.5f);
    ObjectRef dust = effectTemplate("TozEfekti", Effect::Dust, 1.2f);

    auto& scrape = addBehaviour<KaymaSesi>(createObject("KaymaSesi"));
    scrape.ses = sound("kaymaSes", lib.scrape, 0.5f);
    ObjectRef knock = sound("tahtaSes", lib.woodKnock);
    // A landing is a knock on the ground, well below the blast.
    ObjectRef drop = sound("tahtaDusmeSes", lib.woodDrop, landingVolume);
    buildTower({floors, towerFoot, 0}, [](int k) { return std::to_string(k); },
               [&](int, int floor, ObjectRef block) {
                   auto& b = addBehaviour<KupScript>(block);
                   b.KatDurumu = floor;
                   b.efekt = dust;
                   b.efektNeredenCikacak = facing;
                   b.tahtaSes = knock;
                   b.tahtaDusmeSes = drop;
                   scrape.bloklar.push_back(block);
               });

    // The music is the match's background sound: the explosion silences it.
    match.arkaplanSes = sound("muzik", lib.music, 0.05f, true, true);
    match.ClickSes = sound("ClickSes", lib.click);
    match.SaatliBombaSes = sound("SaatliBombaSes", lib.tickingAlarm);
    // Nothing is as loud as the blast: everything else steps back under it.
    match.PatlamaSes = sound("PatlamaSes", lib.explosion, 1, false, false, true);
    match.kazandinizSes = sound("kazandinizSes", lib.win);
    match.kaybettinizSes = sound("kaybettinizSes", lib.lose);
    match.siraSes = sound("siraSes", lib.turnChime);

    buildBomb(match);
    ObjectRef camera = buildCameraRig(match);
    buildViewFingers(match, match.Kamera, camera);
    buildBombMatchHud(match, camera, dil);
    if (IkiOyuncuModu::bomba) buildTwoPlayerScores(match, dil);
    buildBombMatchEndCard(match, camera, towerFoot, dil);
    buildBombMatchFeedback(controller, camera);
    buildBalanceWatcher(match);

    bool secondSeat = IkiOyuncuModu::bomba && autoplayRequestedForSecondSeat();
    if (autoplayRequested() || secondSeat) {
        auto& bot = addBehaviour<OtomatikOyuncu>(createObject("OtomatikOyuncu"));
        bot.koltuklar = {autoplayRequested(), secondSeat};
        bot.oyun = controller;
        bot.solYon = findObject("SolYon");
    }
    addScreenFade();
}

}  // namespace bt::scenes

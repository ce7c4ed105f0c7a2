#include "scenes/tower_scene_parts.h"

#include "game/classic/tekraroyna.h"
#include "game/classic/anladimbutonu.h"
#include "game/free/butonsag.h"
#include "game/free/butonsol.h"
#include "game/free/dengekontrolu.h"
#include "game/free/parmakkamera.h"
#include "game/free/zoomarti.h"
#include "game/free/zoomeksi.h"
#include "platform/rendering.h"
#include "platform/texts.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/tower_layout.h"
#include "scenes/widget_kit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bt::scenes {

using namespace content;

namespace {

// The camera buttons keep the rig on a circle of this radius (4 units a second at 50
// degrees a second).
constexpr float orbitRadius = 4.f / (50.f * 3.14159265f / 180.f);

// The classic scenes' language, chosen in the classic menu.
std::string caption(std::string_view key) { return text(tekraroyna::dil, key); }
// What the scene lays out in the first language; a behaviour writes another's over it.
std::string laidOut(std::string_view key) { return text(0, key); }

// The arrows stand this far ahead of the camera; placing them from screen points keeps
// them on the widgets they point at whatever the tower does. Like the widgets, a point
// is measured from the left edge, the centre or the right edge (edge 0, 0.5, 1) of a
// screen 720 reference pixels high; a wider screen than 16:9 sees more at the sides.
constexpr float arrowDistance = 0.6f;
constexpr float referenceH = 720;

float screenAspect() {
    float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
    return h > 0 ? std::max(w / h, 16.f / 9.f) : 16.f / 9.f;
}

Vec3 aheadOfCamera(ObjectRef camera, float edge, float dx, float py) {
    float half = arrowDistance * std::tan(fieldOfView(camera) * 3.14159265f / 360.f);
    float aspect = screenAspect(), referenceW = referenceH * aspect;
    float px = edge * referenceW + dx;
    return {(px / referenceW - 0.5f) * 2 * half * aspect, (0.5f - py / referenceH) * 2 * half, arrowDistance};
}

float pixelsToCameraUnits(ObjectRef camera, float pixels) {
    return pixels / referenceH * 2 * arrowDistance * std::tan(fieldOfView(camera) * 3.14159265f / 360.f);
}

void arrow(ObjectRef camera, std::string_view tag, float edge, float dx, float py, float screenDegrees) {
    // The quad faces its own +z; half a turn shows its face to the camera.
    Quat facing = quatMultiply(quatFromEuler({0, 180, 0}), quatFromEuler({0, 0, -screenDegrees}));
    ObjectRef a = createObject(tag, camera, aheadOfCamera(camera, edge, dx, py), facing);
    float side = pixelsToCameraUnits(camera, 96);
    addSpriteDisplay(a, assets::library().hintArrow, {side, side});
    setObjectTag(a, tag);
}

}  // namespace

OrbitCamera buildOrbitCamera(Vec3 centre, float yawDegrees, float height, float pitchDegrees, float fieldOfView,
                             float ahead) {
    Quat yaw = quatFromEuler({0, yawDegrees, 0});
    Vec3 back = rotateVector(yaw, {0, 0, -orbitRadius});
    OrbitCamera c;
    c.kamera = createObject("kamera", {}, {centre.x + back.x, height, centre.z + back.z}, yaw);
    c.camera = createObject("Main Camera", c.kamera, {0, 0, ahead}, quatFromEuler({pitchDegrees, 0, 0}));
    addCamera(c.camera, fieldOfView);
    return c;
}

void buildCameraButtons(const OrbitCamera& view, float lowest, float highest) {
    const auto& lib = assets::library();
    ObjectRef kamera = view.kamera;
    auto& fingers = addBehaviour<ParmakKamera>(createObject("ParmakKamera"));
    fingers.kamera = kamera;
    fingers.goz = view.camera;
    fingers.yorunge = orbitRadius;
    fingers.mesafe = orbitRadius - localPosition(view.camera).z - blockSize.x / 2;  // to the tower's near face
    fingers.enAlcak = lowest;
    fingers.enYuksek = highest;
    fingers.enDarAci = zoomarti::enDarAci;
    fingers.enGenisAci = zoomeksi::enGenisAci;
    auto at = [](float right, float up) { return Layout{{1, 1}, {1, 1}, {-right, -up}, {96, 96}, false}; };
    addBehaviour<butonsol>(imageButton("butonsol", {}, at(128, 20), lib.turnLeft)).kamera = kamera;
    addBehaviour<butonsag>(imageButton("butonsag", {}, at(20, 20), lib.turnRight)).kamera = kamera;
    addBehaviour<zoomeksi>(imageButton("zoomeksi", {}, at(128, 128), lib.zoomOut));
    addBehaviour<zoomarti>(imageButton("zoomarti", {}, at(20, 128), lib.zoomIn));
    textWidget("kamerayiyonlendir", {}, {{1, 1}, {1, 1}, {-20, -232}, {236, 34}, false}, laidOut("tower.rotateCamera"), 24, colours::white);
}

void buildBackKey() { backKey(placed({0, 0}, {20, 8}, {84, 84})); }

ObjectRef buildPushButton(std::string_view name, bool forward) {
    const auto& lib = assets::library();
    Layout where{{0, 1}, {0, 1}, {forward ? 164.f : 24.f, -24}, {120, 120}, false};
    ObjectRef b = imageButton(name, {}, where, forward ? lib.arrowRight : lib.arrowLeft);
    addHoldKey(b, forward ? "right" : "left", caption("pushKeys"));
    return b;
}

void buildPushCaption() {
    textWidget("bloklarihareketettir", {}, {{0, 1}, {0, 1}, {14, -150}, {280, 34}, false}, laidOut("tower.moveBlocks"), 24, colours::white);
}

tekraroyna& buildReplayButton() {
    ObjectRef b = imageButton("tekraroyna", {}, placed({1, 0}, {-124, 30}, {220, 72}), assets::library().button, palette::cream);
    auto& replay = addBehaviour<tekraroyna>(b);
    textWidget("tekrarbaslat", b, placed({0.5f, 0.5f}, {0, -3}, {200, 50}), laidOut("tower.restart"), 26, palette::darkText);
    return replay;
}

void buildTurnSign(Vec3 foot, float yawDegrees) {
    Quat facing = quatFromEuler({0, yawDegrees, 0});
    ObjectRef stand = createObject("tabelaayagi", {}, foot, facing);
    // A painted board in a wooden frame on two posts, all moving as one: the posts are
    // long enough to reach into the ground however high the sign rises.
    ObjectRef sign = createObject("scoreboard", stand, {0, 2.0f, 0});
    ObjectRef frame = createObject("tabelacercevesi", sign, {0, 0, 0.01f});
    setLocalScale(frame, {3.92f, 0.84f, 0.07f});
    addMesh(frame, Shape::Box, palette::signFrame, true);
    // The face is paint, evenly bright whichever way the light falls, so the lettering
    // reads in the shade as in the sun.
    ObjectRef face = createObject("tabelayuzu", sign, {0, 0, -0.03f}, quatFromEuler({0, 180, 0}));
    addSpriteDisplay(face, assets::library().signFace, {3.7f, 0.62f});
    constexpr float postLength = 6.f;
    for (float side : {-1.f, 1.f}) {
        ObjectRef post = createObject(side < 0 ? "tabeladirekSol" : "tabeladirekSag", sign,
                                      {side * 1.55f, -postLength / 2, 0.09f});
        setLocalScale(post, {0.12f, postLength, 0.12f});
        addMesh(post, Shape::Cylinder, palette::signFrame, true);
    }
    // "scoretext" counts in hundredths of a unit, so its end height 156 sits on the sign
    // at its end height 2.3. Printed on the board's face toward the camera, the tower
    // hides it as it hides the board; the match opens in the player's turn.
    ObjectRef textStand = createObject("tabelayazisi", {}, foot + Vec3{0, 2.3f - 1.56f, 0}, facing);
    setLocalScale(textStand, {0.01f, 0.01f, 0.01f});
    ObjectRef text = createObject("scoretext", textStand, {0, 126, -4.5f}, quatFromEuler({0, 180, 0}));
    addSurfaceText(text, caption("classic.yourTurn"), 0.34f, palette::signInk);
}

Anladımbutonu& buildInstructions(ObjectRef camera) {
    // The panel keeps to the upper left, beside the tower rather than over its top floors.
    ObjectRef panel = imageWidget("AnladimImage", {}, placed({0, 0}, {20, 96}, {470, 240}), assets::library().panel,
                                  palette::panelSlate);
    setObjectTag(panel, "AnladimImage");

    ObjectRef text = textWidget("aciklama", panel, placed({0.5f, 0}, {0, 16}, {440, 124}),
                             laidOut("tower.instructions"), 27, colours::white);
    setObjectTag(text, "AnladimText");

    // The button has no button part: hidden with the overlay, it no longer takes presses.
    ObjectRef ok = imageWidget("Anladımbutonu", panel, placed({0.5f, 1}, {0, -14}, {240, 80}), assets::library().button,
                               palette::cream);
    setObjectTag(ok, "AnladimButonu");
    auto& dismiss = addBehaviour<Anladımbutonu>(ok);
    ObjectRef okText = textWidget("anladimbutonuText", ok, placed({0.5f, 0.5f}, {0, -3}, {220, 50}), laidOut("tower.understood"), 30,
                               palette::darkText);
    setObjectTag(okText, "ButonText");

    // Left of the tower: the classic match's turn sign stands on its right.
    setObjectTag(textWidget("AnladimText2", {}, placed({0.5f, 0}, {1, 0.5f}, {-220, 400}, {300, 40}),
                         caption("tower.hintTouch"), 26, colours::white, TextAlign::Right),
                 "AnladimText2");
    setObjectTag(textWidget("AnladimText3", {}, placed({0, 0}, {0, 0.5f}, {24, 480}, {330, 40}),
                         caption("tower.hintPush"), 26, colours::white,
                         TextAlign::Left),
                 "AnladimText3");
    setObjectTag(textWidget("AnladimText4", {}, placed({1, 0}, {1, 0.5f}, {-24, 410}, {340, 40}),
                         caption("tower.hintCamera"), 26, colours::white,
                         TextAlign::Right),
                 "AnladimText4");

    arrow(camera, "ok1", 0.5f, -160, 400, 0);    // at the tower, beside "AnladimText2"
    arrow(camera, "ok2", 0, 390, 520, -135);     // down at the push buttons
    arrow(camera, "ok3", 1, -290, 490, -45);     // down at the camera buttons
    return dismiss;
}

dengekontrolu& buildBalanceCheck(Vec3 centre, Vec3 size, std::string_view headlineName) {
    const auto& lib = assets::library();
    ObjectRef win = createObject("kazandiniz");
    addSoundSource(win, lib.win);
    ObjectRef lose = createObject("kaybettiniz");
    addSoundSource(lose, lib.lose);

    // A modal card: the dimmed screen under it takes every press that misses the card.
    ObjectRef dialog = imageWidget("SonucDialog", {}, {{}, {}, {}, {}, true}, {}, palette::scrim);
    ObjectRef card = imageWidget("SonucKart", dialog, placed({0.5f, 0.5f}, {0, 40}, {560, 320}), lib.panel, palette::cardSlate);
    ObjectRef headline = textWidget(headlineName, card, placed({0.5f, 0}, {0, 26}, {520, 70}), "", 48, palette::lightText);
    textWidget("SonucBaslik", card, placed({0.5f, 0}, {0, 100}, {520, 48}), caption("tower.fell"), 32,
               palette::cream);
    // Two players' wins so far, written when a seat wins; empty in a match against the computer.
    textWidget("SonucGalibiyetler", card, placed({0.5f, 0}, {0, 150}, {520, 40}), "", 26, palette::lightText);
    ObjectRef again = imageButton("SonucTekrar", card, placed({0.5f, 1}, {0, -28}, {300, 96}), lib.button, palette::cream);
    addBehaviour<tekraroyna>(again);
    textWidget("SonucTekrarText", again, placed({0.5f, 0.45f}, {0, 0}, {280, 64}), caption("tower.again"), 34,
               palette::darkText);
    setActive(dialog, false);

    ObjectRef volume = createObject("dengekontrolu", {}, centre);
    setLocalScale(volume, size);
    addBody(volume, Body::Trigger);
    auto& check = addBehaviour<dengekontrolu>(volume);
    check.kazandiniz = win;
    check.kaybettiniz = lose;
    check.SonucDialog = dialog;
    check.sonucYazisi = headline;
    // Every control of the tower scenes and the instructions overlay, should it still be
    // up; what a scene lacks is not found and left out.
    for (const char* name : {"gerihareket", "ilerihareket", "gerihareket2", "ilerihareket2", "bloklarihareketettir",
                             "butonsol", "butonsag", "zoomarti", "zoomeksi", "kamerayiyonlendir", "tekraroyna",
                             "sesackapat", "AnladimImage", "AnladimText2", "AnladimText3", "AnladimText4", "ok1", "ok2",
                             "ok3"})
        if (ObjectRef control = findObject(name)) check.kontroller.push_back(control);
    return check;
}

}  // namespace bt::scenes

// "klasikmenu": the classic menu, with its own language, the two mode buttons and the
// hand that slides down onto the chosen one.
#include "scenes/scene_list.h"

#include "platform/texts.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/overlays.h"
#include "scenes/tower_layout.h"
#include "scenes/widget_kit.h"
#include "ui/bilgisayarakarsi.h"
#include "ui/en.h"
#include "ui/hand_picture.h"
#include "ui/serbestoyna.h"
#include "ui/tiklama.h"
#include "ui/tr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bt::scenes {

using namespace content;

namespace {

// The hand's track, in reference pixels of the screen's top centre: one unit of the
// hand's height is 24 pixels, and height −8 (the match button's threshold) is at y 300.
// Its tip runs down over the right part of the mode buttons, which it presses.
constexpr float handTipX = 170;
constexpr float thresholdY = 300;
constexpr float thresholdHeight = -8;
constexpr float pixelsPerUnit = 24;
constexpr float handRestHeight = -3;
constexpr float handPixels = 120;
// The hand's parent is 0.07 of a unit to the hand's unit, so at the buttons' half a
// unit a second the hand drops about 7 of its units a second: 0.7 s to the match
// button's threshold and 2.24 s to free play's, short enough that nobody waits on it.
constexpr float handParentScale = 0.07f;

ObjectRef modeButton(std::string_view name, float top, Colour tint, std::string_view captionName, std::string caption) {
    ObjectRef b = imageButton(name, {}, placed({0.5f, 0}, {0, top}, {460, 92}), assets::library().button, tint);
    textWidget(captionName, b, placed({0.5f, 0.5f}, {0, -4}, {440, 70}), std::move(caption), 42, palette::lightText);
    return b;
}

void buildBackdrop() {
    setSkyColour({0.62f, 0.76f, 0.9f, 1});
    setLightDirection({-0.5f, -1.f, 0.4f});
    buildGround("Zemin", "Untagged");
    // Left of the mode buttons, clear of them at 16:9 and wider.
    buildTable("Masa", "Untagged", {-5.4f, 1, 2});
    buildTower({10, {-5.4f, 1, 2}, 20}, [](int k) { return "Blok " + std::to_string(k); }, [](int, int, ObjectRef) {});
}

// The logo is a picture in the world held in front of the camera, at the top, a little
// left of centre so the hand beside it has room.
void buildLogo(ObjectRef camera) {
    constexpr float distance = 4, fov = 50;
    float unitsPerPixel = 2 * distance * std::tan(fov * 3.14159265f / 360.f) / 720.f;
    Vec3 at{-90 * unitsPerPixel, (360.f - 122.f) * unitsPerPixel, distance};
    ObjectRef logo = createObject("logoyazi1", camera, at, quatFromEuler({0, 180, 0}));
    addSpriteDisplay(logo, assets::library().logos[0], {440 * unitsPerPixel, 220 * unitsPerPixel});
}

}  // namespace

void buildClassicMenu() {
    const auto& lib = assets::library();
    buildBackdrop();
    ObjectRef camera = createObject("Main Camera", {}, {0, 3.2f, -10}, quatFromEuler({6, 0, 0}));
    addCamera(camera, 50);
    buildLogo(camera);

    ObjectRef click = createObject("click");
    addSoundSource(click, lib.click);

    // A flag for each language, named after its code, left to right in the order of their
    // numbers: "tr", "en", ... They share the room left of the logo; two keep their full size.
    const int languages = languageCount();
    constexpr float room = 300, gap = 16;
    const float width = std::min(132.f, (room - gap * static_cast<float>(languages - 1)) / static_cast<float>(languages));
    for (int dil = 0; dil < languages; ++dil) {
        auto n = static_cast<std::size_t>(dil);
        const float x = 28.f + (width + gap) * static_cast<float>(dil);
        ObjectRef flag = imageButton(languageCode(dil), {}, placed({0, 0}, {x, 28}, {width, width * 2 / 3}), lib.flags[n]);
        dilbutonu* button = nullptr;
        if (dil == 0) button = &addBehaviour<tr>(flag);
        else if (dil == 1) button = &addBehaviour<en>(flag);
        else button = &addBehaviour<dilbutonu>(flag);
        button->dilNo = dil;
        button->logo = lib.logos[n];
        button->click = click;
    }

    addBehaviour<bilgisayarakarsi>(modeButton("bilgisayarakarsi", thresholdY - 10, palette::go, "BilgisayaraKarsiText", text(0, "classicMenu.vsComputer")))
        .click = click;
    // Two players on one phone, between the two: its threshold halfway down the track. The
    // flags caption it in the classic scenes' language, as they do the other two.
    constexpr float twoPlayerThreshold = -13.5f;
    auto& twoPlayers = addBehaviour<bilgisayarakarsi>(
        modeButton("ikioyuncu", thresholdY + (thresholdHeight - twoPlayerThreshold) * pixelsPerUnit - 10, palette::go,
                   "IkiOyuncuText", text(0, "menu.twoPlayers")));
    twoPlayers.click = click;
    twoPlayers.ikiOyuncu = true;
    twoPlayers.esik = twoPlayerThreshold;
    addBehaviour<serbestoyna>(modeButton("serbestoyna", thresholdY + 11 * pixelsPerUnit - 10, palette::elsewhere, "SerbestOyunText",
                                         text(0, "classicMenu.free")))
        .click = click;

    ObjectRef track = createObject("elyolu");
    setLocalScale(track, {handParentScale, handParentScale, handParentScale});
    ObjectRef hand = createObject("el", track, {0, handRestHeight, 0});
    auto& picture = addBehaviour<HandPicture>(hand);
    picture.picture = lib.hand;
    picture.tipX = handTipX;
    picture.thresholdY = thresholdY;
    picture.thresholdHeight = thresholdHeight;
    picture.pixelsPerUnit = pixelsPerUnit;
    picture.sidePixels = handPixels;

    // Above the banner strip at the bottom.
    ObjectRef home = imageWidget("AnaMenu", {}, placed({0, 1}, {28, -76}, {88, 88}), lib.arrowLeft);
    auto& menu = addBehaviour<tiklama>(home);
    addButton(home, [&menu] { menu.AnaMenu(); });

    // The back key, which leaves the game here, at the other bottom corner.
    backKey(placed({1, 1}, {-20, -76}, {84, 84}));
    addMusicSwitch();
    addScreenFade();
}

}  // namespace bt::scenes

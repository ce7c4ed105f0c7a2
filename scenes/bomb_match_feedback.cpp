#include "scenes/bomb_match_feedback.h"

#include "game/bomb/hamle_dugmeleri.h"
#include "game/bomb/puan_artisi.h"
#include "platform/content.h"
#include "platform/rendering.h"
#include "scenes/widget_kit.h"

#include <algorithm>
#include <cmath>

namespace bt::scenes {

using namespace content;

namespace {

constexpr float ahead = 1.f;  // the rising score stands this far in front of the camera
constexpr float referenceH = 720;

// A point in front of the camera under a screen point given in reference pixels from
// the top right corner, where the score panel is.
Vec3 underTopRight(ObjectRef camera, float fromRight, float fromTop) {
    float half = ahead * std::tan(fieldOfView(camera) * 3.14159265f / 360.f);
    float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
    float aspect = h > 0 ? std::max(w / h, 16.f / 9.f) : 16.f / 9.f;
    float referenceW = referenceH * aspect;
    float px = referenceW - fromRight;
    return {(px / referenceW - 0.5f) * 2 * half * aspect, (0.5f - fromTop / referenceH) * 2 * half, ahead};
}

float pixelsAhead(ObjectRef camera, float pixels) {
    return pixels / referenceH * 2 * ahead * std::tan(fieldOfView(camera) * 3.14159265f / 360.f);
}

}  // namespace

void buildBombMatchFeedback(ObjectRef controller, ObjectRef camera) {
    auto& buttons = addBehaviour<HamleDugmeleri>(createObject("HamleDugmeleri"));
    buttons.oyun = controller;
    buttons.donusDugmeleri = {findObject("SolRotate"), findObject("SagRotate")};
    buttons.itmeDugmeleri = {findObject("SolYon"), findObject("SagYon")};

    // Out of the score panel's middle, up past its top edge.
    ObjectRef text = createObject("PuanArtisi", camera, underTopRight(camera, 150, 100));
    addWorldText(text, "", pixelsAhead(camera, 46), palette::gold);
    auto& rise = addBehaviour<PuanArtisi>(text);
    rise.yazi = text;
    rise.yukselis = {0, pixelsAhead(camera, 80), 0};
}

}  // namespace bt::scenes

/*
 * Each draw steps alpha along fadeDir and paints the texture with it; the other two methods only
 * set the direction.
 */
#include "ui/fading.h"

#include "platform/time.h"

#include <algorithm>

namespace bt {

void Fading::onDraw() {
    alpha += static_cast<float>(fadeDir) * fadeSpeed * frameTime();
    // The direction stays set after a fade, so this holds alpha at its end.
    alpha = std::clamp(alpha, 0.f, 1.f);
    Colour tint = drawTint();
    tint.a = alpha;
    setDrawTint(tint);
    setDrawOrder(drawDepth);
    drawScreenSprite({0, 0, static_cast<float>(screenWidth()), static_cast<float>(screenHeight())}, fadeOutTexture);
}

void Fading::onSceneLoaded() { fadeDir = -1; }

float Fading::BeginFade(std::int32_t direction) {
    fadeDir = direction;
    return fadeSpeed;
}

}  // namespace bt

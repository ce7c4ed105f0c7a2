/*
 * Draws a square picture whose place on the screen follows the object's own height.
 */
#include "ui/hand_picture.h"

#include "platform/transforms.h"

#include <algorithm>

namespace bt {

void HandPicture::onDraw() {
    // The tighter side decides: 1920 by 720 gives 1, not 1.5.
    float scale = std::min(static_cast<float>(screenWidth()) / 1280.f, static_cast<float>(screenHeight()) / 720.f);
    float height = localPosition(self()).y;
    float x = static_cast<float>(screenWidth()) / 2 + tipX * scale;
    float y = (thresholdY + (thresholdHeight - height) * pixelsPerUnit) * scale;
    float side = sidePixels * scale;
    setDrawOrder(-10);
    drawScreenSprite({x - side / 2, y - side * 0.95f, side, side}, picture);
}

}  // namespace bt

#pragma once
// Where a rasterised text goes inside its interface rectangle.
#include "engine/render/frame.h"

namespace bt::render {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

// Aligned horizontally by align, centred vertically, shrunk uniformly (never grown)
// until it fits the rectangle. Unshrunk text lands on whole pixels so it stays sharp.
PixelRect placeText(const UiDraw& box, int textWidth, int textHeight);

}  // namespace bt::render

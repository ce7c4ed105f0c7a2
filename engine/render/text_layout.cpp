/*
 * Scales a text to its box first, then aligns the scaled size within it.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace bt::render {

PixelRect placeText(const UiDraw& box, int textWidth, int textHeight) {
    if (textWidth <= 0 || textHeight <= 0) return {box.x, box.y, 0, 0};
    const auto tw = static_cast<float>(textWidth);
    const auto th = static_cast<float>(textHeight);
    // A 200 x 20 text in a 100 x 20 box gets scale 0.5, so it is drawn 100 x 10, starting 5 below
    // the box's top.
    const float scale = std::clamp(std::min(box.w / tw, box.h / th), 0.f, 1.f);
    PixelRect r{box.x, box.y + (box.h - th * scale) * 0.5f, tw * scale, th * scale};
    switch (box.align) {
        case Align::Left: break;
        case Align::Centre: r.x += (box.w - r.w) * 0.5f; break;
        case Align::Right: r.x += box.w - r.w; break;
    }
    if (scale == 1.f) {
        r.x = std::round(r.x);
        r.y = std::round(r.y);
    }
    return r;
}

}  // namespace bt::render

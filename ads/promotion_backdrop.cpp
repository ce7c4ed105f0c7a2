/*
 * Each frame gives the backdrop the panel's active state and, while the panel is up, fades both in
 * after a delay.
 */
#include "ads/promotion_backdrop.h"

#include "platform/objects.h"
#include "platform/time.h"
#include "platform/widgets.h"

#include <algorithm>

namespace bt {

void PromotionBackdrop::onFrame() {
    bool up = isActive(panel);
    setActive(backdrop, up);
    if (!up) {
        shownFor = 0;
        return;
    }
    shownFor += frameTime();
    float t = std::clamp((shownFor - delaySeconds) / easeSeconds, 0.f, 1.f);
    // Fast first, then slowing: with the defaults, 0.95 s gives t = 0.5 and eased = 0.75.
    float eased = 1 - (1 - t) * (1 - t);
    setImageColour(backdrop, {dim.r, dim.g, dim.b, dim.a * eased});
    setImageColour(panel, {1, 1, 1, eased});
}

}  // namespace bt

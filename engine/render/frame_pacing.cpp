#include "engine/render/frame_pacing.h"

#include <cmath>

namespace bt::render {

namespace {
constexpr int unknownRefreshHz = 60;
// Vsync'd frames arrive a period apart give or take this share of it.
constexpr double vsyncJitter = 0.05;
}  // namespace

double refreshPeriod(int refreshHz) { return 1.0 / (refreshHz > 0 ? refreshHz : unknownRefreshHz); }

double frameWait(double elapsed, double period) {
    if (!std::isfinite(elapsed) || elapsed < 0 || !(period > 0)) return 0;
    return elapsed < period * (1 - vsyncJitter) ? period - elapsed : 0;
}

}  // namespace bt::render

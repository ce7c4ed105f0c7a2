#include "game/free/butonsag.h"

#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

void butonsag::onFrame() {
    if (!buttonHeld) return;
    // Turning and moving together keeps the rig on a circle round the point 4.58 units ahead.
    turnAboutOwnAxes(kamera, {0, -50 * frameTime(), 0});
    moveAlongOwnAxes(kamera, Vec3{1, 0, 0}.normalised() * frameTime() * 4);
}

}  // namespace bt

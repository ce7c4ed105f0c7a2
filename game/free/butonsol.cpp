/*
 * Each held frame yaws the rig at 50 degrees and slides it at 4 units per second, together a
 * circle of radius about 4.6.
 */
#include "game/free/butonsol.h"

#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

void butonsol::onPress() { buttonHeld = true; }

void butonsol::onRelease() { buttonHeld = false; }

void butonsol::onFrame() {
    if (!buttonHeld) return;
    turnAboutOwnAxes(kamera, {0, 50 * frameTime(), 0});
    moveAlongOwnAxes(kamera, Vec3{-1, 0, 0}.normalised() * frameTime() * 4);
}

}  // namespace bt

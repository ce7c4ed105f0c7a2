/*
 * The widening step counts frames, not seconds, so a higher frame rate widens faster.
 */
#include "game/free/zoomeksi.h"

#include "platform/rendering.h"

namespace bt {

void zoomeksi::onFrame() {
    if (!buttonHeld) return;
    ObjectRef camera = currentCamera();
    if (!camera) return;
    float fov = fieldOfView(camera) + 0.5f;
    // 129.8 steps to 130.3, so 130 is written.
    if (fov > enGenisAci) fov = enGenisAci;
    setFieldOfView(camera, fov);
}

}  // namespace bt

/*
 * Reads, narrows and writes back the camera's view on each held frame.
 */
#include "game/free/zoomarti.h"

#include "platform/rendering.h"

namespace bt {

void zoomarti::onFrame() {
    if (!buttonHeld) return;
    ObjectRef camera = currentCamera();
    if (!camera) return;
    float fov = fieldOfView(camera) - 0.5f;
    // 72.3 steps to 71.8, so 72 is written.
    if (fov < enDarAci) fov = enDarAci;
    setFieldOfView(camera, fov);
}

}  // namespace bt

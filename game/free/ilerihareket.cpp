/*
 * Pushes kuphareket's selected block while held; the back key is read every frame, whether or not
 * the button is down.
 */
#include "game/free/ilerihareket.h"

#include "game/free/kuphareket.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

void ilerihareket::onFrame() {
    if (buttonHeld && kuphareket::x) moveAlongOwnAxes(kuphareket::x, {frameTime() * 4, 0, 0});
    if (backKeyHeld()) loadScene(currentSceneIndex() - 2);
}

}  // namespace bt

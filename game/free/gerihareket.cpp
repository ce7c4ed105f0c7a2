/*
 * Pushes whichever block kuphareket last selected; with none selected, holding the button moves
 * nothing.
 */
#include "game/free/gerihareket.h"

#include "game/free/kuphareket.h"
#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

void gerihareket::onFrame() {
    if (buttonHeld && kuphareket::x) moveAlongOwnAxes(kuphareket::x, {-frameTime() * 4, 0, 0});
}

}  // namespace bt

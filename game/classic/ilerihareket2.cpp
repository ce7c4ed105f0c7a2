/*
 * Moves the shared selected block each frame.
 */
#include "game/classic/ilerihareket2.h"

#include "game/classic/kuphareket2.h"
#include "game/classic/tekraroyna.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

using T = tekraroyna;

void ilerihareket2::onFrame() {
    // zaman runs sure ahead of the clock and zaman2 copies it at a landing, so pushing resumes
    // sure seconds later.
    if (buttonHeld && (T::sirakimde == 0 || T::ikioyuncu == 1) && T::zaman - T::zaman2 > T::sure && kuphareket2::x)
        moveAlongOwnAxes(kuphareket2::x, {4 * frameTime(), 0, 0});
    if (backKeyHeld()) loadScene(currentSceneIndex() - 1);
    // Needs no held button; the landing clears otooyna.
    if (kuphareket2::otooyna == 1 && kuphareket2::x) moveAlongOwnAxes(kuphareket2::x, {4 * frameTime(), 0, 0});
}

}  // namespace bt

/*
 * Resets the static match state, which a scene reload would keep.
 */
#include "game/classic/tekraroyna.h"

#include "platform/scenes.h"

namespace bt {

void tekraroyna::onPress() {
    oyunusifirla();
    loadScene(currentSceneIndex());
}

}  // namespace bt

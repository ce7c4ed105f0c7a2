/*
 * Loads scene 0 when AnaMenu is called, keeping no state.
 */
#include "ui/tiklama.h"

#include "platform/scenes.h"

namespace bt {

void tiklama::AnaMenu() { loadScene(0); }

}  // namespace bt

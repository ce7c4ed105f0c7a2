/*
 * Finds each caption's object by name and overwrites its text with the given language's words.
 */
#include "game/tower_captions.h"

#include "platform/objects.h"
#include "platform/texts.h"
#include "platform/widgets.h"

namespace bt {

void showTowerCaptions(int language) {
    // findObject sees only active objects, so a caption inactive during this call keeps its old
    // words.
    setWidgetText(findObject("tekrarbaslat"), text(language, "tower.restart"));
    setWidgetText(findObject("bloklarihareketettir"), text(language, "tower.moveBlocks"));
    setWidgetText(findObject("kamerayiyonlendir"), text(language, "tower.rotateCamera"));
    setWidgetText(findObject("aciklama"), text(language, "tower.instructions"));
    setWidgetText(findObject("anladimbutonuText"), text(language, "tower.understood"));
}

}  // namespace bt

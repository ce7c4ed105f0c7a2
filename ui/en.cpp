#include "ui/en.h"

#include "game/classic/tekraroyna.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/widgets.h"

namespace bt {

namespace {
// The language not chosen shows its button half seen; only the opacity changes.
void setButtonOpacity(ObjectRef button, float opacity) {
    Colour c = imageColour(button);
    c.a = opacity;
    setImageColour(button, c);
}
}  // namespace

void en::onPress() {
    playSound(click);
    tekraroyna::dil = 1;
    setSetting("dilsayisi", 1);
    setButtonOpacity(findObject("tr"), 0.5f);
    setButtonOpacity(self(), 1);
    setDisplayedSprite(findObject("logoyazi1"), logo);
    setWidgetText(findObject("BilgisayaraKarsiText"), "You VS PC");
    setWidgetText(findObject("SerbestOyunText"), "Free Mode");
}

}  // namespace bt

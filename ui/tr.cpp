/*
 * Applies the classic menu's language to its logo, captions and the opacity of the two language
 * buttons. The choice lives in tekraroyna::dil while running and in the "dilsayisi" setting
 * between runs, so a change has to update both.
 */
#include "ui/tr.h"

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

void tr::onCreate() {
    // 0 is Turkish and 1 is English: a stored 1 shows the English texts, with "en" at full opacity
    // and this button at 0.5.
    tekraroyna::dil = getSettingInRange("dilsayisi", 0, 1);
    if (tekraroyna::dil != 0) {
        yabanci();
        setButtonOpacity(findObject("en"), 1);
        setButtonOpacity(self(), 0.5f);
    } else {
        turkce();
        setButtonOpacity(findObject("en"), 0.5f);
        setButtonOpacity(self(), 1);
    }
}

void tr::onPress() {
    playSound(click);
    tekraroyna::dil = 0;
    // Saved so that onCreate restores Turkish the next time the menu is created.
    setSetting("dilsayisi", 0);
    setButtonOpacity(findObject("en"), 0.5f);
    setButtonOpacity(self(), 1);
    turkce();
}

void tr::turkce() {
    setDisplayedSprite(findObject("logoyazi1"), logo);
    setWidgetText(findObject("BilgisayaraKarsiText"), "Siz VS PC");
    setWidgetText(findObject("SerbestOyunText"), "Serbest Oyna");
}

void tr::yabanci() {
    setDisplayedSprite(findObject("logoyazi1"), logo2);
    setWidgetText(findObject("BilgisayaraKarsiText"), "You VS PC");
    setWidgetText(findObject("SerbestOyunText"), "Free Mode");
}

}  // namespace bt

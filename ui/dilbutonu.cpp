/*
 * A press stores the button's language number in the shared classic state and in the settings,
 * then repaints the language buttons, the logo and the captions. The painting methods take the
 * number as an argument, so tr can call them for a language other than its own.
 */
#include "ui/dilbutonu.h"

#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/texts.h"
#include "platform/widgets.h"
#include "shared/classic_state.h"

namespace bt {

namespace {
void setButtonOpacity(ObjectRef button, float opacity) {
    Colour c = imageColour(button);
    c.a = opacity;
    setImageColour(button, c);
}
}  // namespace

void dilbutonu::onPress() {
    playSound(click);
    KlasikDurum::dil = dilNo;
    setSetting("dilsayisi", dilNo);
    butonlariGoster(dilNo);
    yazilariGoster(dilNo);
}

void dilbutonu::yazilariGoster(int dil) {
    // The logo belongs to the button named after the language code; if there is no such button the
    // logo stays, while the captions still change.
    if (auto* buton = behaviourOf<dilbutonu>(findObject(languageCode(dil))))
        setDisplayedSprite(findObject("logoyazi1"), buton->logo);
    setWidgetText(findObject("BilgisayaraKarsiText"), text(dil, "classicMenu.vsComputer"));
    setWidgetText(findObject("SerbestOyunText"), text(dil, "classicMenu.free"));
    setWidgetText(findObject("IkiOyuncuText"), text(dil, "menu.twoPlayers"));
}

void dilbutonu::butonlariGoster(int secilen) {
    for (int dil = 0; dil < languageCount(); ++dil) {
        ObjectRef buton = findObject(languageCode(dil));
        if (buton != self()) setButtonOpacity(buton, dil == secilen ? 1 : 0.5f);
    }
    // This button need not be the chosen one: when tr restores language 2, its own dilNo is 0 and
    // it ends at 0.5.
    setButtonOpacity(self(), dilNo == secilen ? 1 : 0.5f);
}

}  // namespace bt

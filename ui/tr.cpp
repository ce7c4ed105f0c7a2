#include "ui/tr.h"

#include "game/classic/tekraroyna.h"
#include "platform/settings.h"
#include "platform/texts.h"

namespace bt {

void tr::onCreate() {
    tekraroyna::dil = getSettingInRange("dilsayisi", 0, languageCount() - 1);
    yazilariGoster(tekraroyna::dil);
    butonlariGoster(tekraroyna::dil);
}

}  // namespace bt

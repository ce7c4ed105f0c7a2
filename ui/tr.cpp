#include "ui/tr.h"

#include "platform/settings.h"
#include "platform/texts.h"
#include "shared/classic_state.h"

namespace bt {

void tr::onCreate() {
    KlasikDurum::dil = getSettingInRange("dilsayisi", 0, languageCount() - 1);
    yazilariGoster(KlasikDurum::dil);
    butonlariGoster(KlasikDurum::dil);
}

}  // namespace bt

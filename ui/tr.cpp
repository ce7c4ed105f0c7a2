/*
 * Restores the classic menu's stored language when the menu is created, for all the language
 * buttons and captions.
 */
#include "ui/tr.h"

#include "platform/settings.h"
#include "platform/texts.h"
#include "shared/classic_state.h"

#include <algorithm>

namespace bt {

void tr::onCreate() {
    // With three languages the range is 0 to 2; std::max keeps the upper bound at 0 when no
    // language is registered.
    KlasikDurum::dil = getSettingInRange("dilsayisi", 0, std::max(languageCount() - 1, 0));
    yazilariGoster(KlasikDurum::dil);
    butonlariGoster(KlasikDurum::dil);
}

}  // namespace bt

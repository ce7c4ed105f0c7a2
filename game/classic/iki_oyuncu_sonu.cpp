/*
 * Names the last pusher from the shared turn and contact count, and posts the winner and win
 * tally.
 */
#include "game/classic/iki_oyuncu_sonu.h"

#include "game/classic/tekraroyna.h"
#include "game/two_player_seats.h"
#include "platform/objects.h"
#include "platform/texts.h"
#include "platform/widgets.h"

#include <cstddef>

namespace bt {

int klasikOynayanKoltuk() {
    // With sirakimde 1 after a contact, seat 0 pushed (1 - 1). Ask before the count drops to -100.
    bool elDegisiyor = tekraroyna::ikiblokdusmekontrolu >= 1;
    return elDegisiyor ? 1 - tekraroyna::sirakimde : tekraroyna::sirakimde;
}

void klasikKazananiYaz(int kazanan) {
    auto k = static_cast<std::size_t>(kazanan);
    ObjectRef tabela = findObject("scoretext");
    setTextColour(tabela, koltukMurekkebi[k]);
    setWidgetText(tabela, text(tekraroyna::dil, koltukYazisi("wins", kazanan)));
    galibiyetSay(klasikGalibiyetleri[k]);
    setWidgetText(findObject("SonucGalibiyetler"), galibiyetTablosu(tekraroyna::dil, klasikGalibiyetleri));
}

}  // namespace bt

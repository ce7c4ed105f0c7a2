/*
 * Works out each frame which buttons act and recolours them only when that answer changes.
 */
#include "game/bomb/hamle_dugmeleri.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "platform/widgets.h"

namespace bt {

void HamleDugmeleri::onFrame() {
    using Oyun = YeniOyunPcScripti;
    const Oyun* mac = behaviourOf<Oyun>(oyun);
    bool sirada = mac && mac->OyunSirasi == 0 && !Oyun::GameOverDurumu;
    bool itebilir = sirada && static_cast<bool>(Oyun::KupSecimiObje);
    // Pushing requires the turn, so the value is 0, 1 or 3; the initial -1 matches none and forces
    // the first colouring.
    int simdi = (sirada ? 1 : 0) | (itebilir ? 2 : 0);
    if (simdi == durum) return;
    durum = simdi;
    for (ObjectRef d : donusDugmeleri) setImageColour(d, sirada ? colours::white : soluk);
    for (ObjectRef d : itmeDugmeleri) setImageColour(d, itebilir ? colours::white : soluk);
}

}  // namespace bt

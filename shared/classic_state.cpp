/*
 * Puts the shared match fields back to their starting values, but leaves sure, playsayi, dil and
 * ikioyuncu as they stand.
 */
#include "shared/classic_state.h"

namespace bt {

void KlasikDurum::oyunusifirla() {
    karsilastirma = 0;
    bloksayisi = 0;
    boolzaman = 0;
    sirakimde = 0;
    zaman = 0;
    zaman2 = 0;
    yukari = true;
    ikiblokdusmekontrolu = 0;
    oyunbittidurumu = 0;
    dizi2sayi = 0;
    kazandinizses = 0;
    kat.fill(0);
    dizi.fill(0);
    dizi2.fill(0);
}

}  // namespace bt

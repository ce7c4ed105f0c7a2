/*
 * Holds solRotateDurumu true while pressed; it wins over sagRotateDurumu when both are held.
 */
#include "game/bomb/sol_rotate.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"

namespace bt {

void SolRotate::onPress() { YeniOyunPcScripti::solRotateDurumu = true; }
void SolRotate::onRelease() { YeniOyunPcScripti::solRotateDurumu = false; }

}  // namespace bt

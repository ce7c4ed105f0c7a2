/*
 * Holds solYonDurumu true while pressed; it wins over sagYonDurumu.
 */
#include "game/bomb/sol_yon.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"

namespace bt {

void SolYon::onPress() { YeniOyunPcScripti::solYonDurumu = true; }
void SolYon::onRelease() { YeniOyunPcScripti::solYonDurumu = false; }

}  // namespace bt

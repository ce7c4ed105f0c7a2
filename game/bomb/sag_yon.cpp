/*
 * While held, the controller slides the selected block along its own -x.
 */
#include "game/bomb/sag_yon.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"

namespace bt {

void SagYon::onPress() { YeniOyunPcScripti::sagYonDurumu = true; }
void SagYon::onRelease() { YeniOyunPcScripti::sagYonDurumu = false; }

}  // namespace bt

/*
 * Holds sagRotateDurumu true while pressed; the controller turns the camera from it.
 */
#include "game/bomb/sag_rotate.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"

namespace bt {

void SagRotate::onPress() { YeniOyunPcScripti::sagRotateDurumu = true; }
void SagRotate::onRelease() { YeniOyunPcScripti::sagRotateDurumu = false; }

}  // namespace bt

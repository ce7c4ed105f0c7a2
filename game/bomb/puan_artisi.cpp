#include "game/bomb/puan_artisi.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

#include <string>

namespace bt {

void PuanArtisi::onCreate() {
    yer = localPosition(yazi);
    bilinenSkor = YeniOyunPcScripti::Skor;
}

void PuanArtisi::onFrame() {
    std::int32_t skor = YeniOyunPcScripti::Skor;
    if (skor > bilinenSkor) {
        std::string artis = "+";
        artis += std::to_string(skor - bilinenSkor);
        setWidgetText(yazi, artis);
        baslangic = gameClock();
    }
    bilinenSkor = skor;
    if (baslangic < 0) return;
    float f = (gameClock() - baslangic) / sure;
    if (f >= 1) {
        setWidgetText(yazi, "");
        baslangic = -1;
        f = 0;
    }
    float yukari = 1 - (1 - f) * (1 - f);  // quick at first, settling as it goes
    setLocalPosition(yazi, yer + yukselis * yukari);
}

}  // namespace bt

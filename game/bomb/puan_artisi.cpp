#include "game/bomb/puan_artisi.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

#include <string>

namespace bt {

namespace {
// The points scored in this match: the single player's, or both seats' of two players,
// of which only one grows at a time.
std::int32_t macinPuanlari() {
    return YeniOyunPcScripti::Skor + YeniOyunPcScripti::KoltukSkoru[0] + YeniOyunPcScripti::KoltukSkoru[1];
}
}  // namespace

void PuanArtisi::onCreate() {
    yer = localPosition(yazi);
    bilinenSkor = macinPuanlari();
}

void PuanArtisi::onFrame() {
    std::int32_t skor = macinPuanlari();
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

#include "game/bomb/mac_sonu_karti.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/two_player_seats.h"
#include "platform/objects.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"
#include "shared/two_players.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bt {

// The thrown floors fly away from the bomb and spread along that line; the view looks
// across the line, from the side the camera already is on, so the whole spread lies
// across the screen.
void MacSonuKarti::geriCekilmeyiKur() {
    yakinKonum = position(kamera);
    yakinBakis = rotation(kamera);
    Vec3 patlama = position(bomba);
    Vec3 uzak = Vec3{kuleAyagi.x - patlama.x, 0, kuleAyagi.z - patlama.z}.normalised();
    Vec3 merkez = kuleAyagi + uzak * savrulma;
    Vec3 yan{uzak.z, 0, -uzak.x};
    Vec3 goz = yakinKonum - merkez;
    if (goz.x * yan.x + goz.z * yan.z < 0) yan = -yan;
    uzakKonum = merkez + yan * mesafe + Vec3{0, yukseklik, 0};
    uzakBakis = rotationLookingAlong(merkez - uzakKonum, {0, 1, 0}, yakinBakis);
}

// The blast shakes the view for a moment, hard at first and dying out; two unrelated
// rates keep the jolts from reading as a regular wobble.
Vec3 MacSonuKarti::sarsinti(float gecen, Quat bakis) const {
    if (gecen >= sarsintiSuresi) return {};
    float kalan = 1 - gecen / sarsintiSuresi;
    float genlik = sarsintiGenligi * kalan * kalan;
    return rotateVector(bakis, Vec3{std::sin(gecen * 57.f), std::sin(gecen * 43.f + 1.3f), 0} * genlik);
}

void MacSonuKarti::onFrame() {
    if (patlamaAni < 0) {
        // The blast takes the dynamite away at the end of its frame; only a finished
        // match can have had it.
        if (!YeniOyunPcScripti::GameOverDurumu || dinamit) return;
        patlamaAni = gameClock();
        geriCekilmeyiKur();
        setActive(bomba, false);
        for (ObjectRef parca : bombaGovdesi) setActive(parca, false);
    }
    float gecen = gameClock() - patlamaAni;

    float f = std::clamp(gecen / geriCekilme, 0.f, 1.f);
    f = f * f * (3 - 2 * f);  // eased at both ends, so the view neither jerks nor stops dead
    Quat bakis = slerp(yakinBakis, uzakBakis, f);
    setPosition(kamera, yakinKonum + (uzakKonum - yakinKonum) * f + sarsinti(gecen, bakis));
    setRotation(kamera, bakis);

    if (gosterildi || gecen < kartGecikmesi) return;
    gosterildi = true;
    for (ObjectRef k : kontroller) setActive(k, false);
    setWidgetText(kazanan, widgetText(BildirimText));
    if (IkiOyuncuModu::bomba) {
        // Two players: the rows hold each seat's points, and under them the wins so far,
        // this match's counted in the frame it ended.
        setWidgetText(macPuani, std::to_string(YeniOyunPcScripti::KoltukSkoru[0]));
        setWidgetText(toplamPuan, std::to_string(YeniOyunPcScripti::KoltukSkoru[1]));
        setWidgetText(galibiyetler, galibiyetTablosu(dil, bombaGalibiyetleri));
    } else {
        setWidgetText(macPuani, std::to_string(YeniOyunPcScripti::Skor));
        // The match banked its points into the total in the frame it ended.
        setWidgetText(toplamPuan, std::to_string(std::max(getSetting("Skor"), 0)));
    }
    setActive(kart, true);
    playSound(kapanisSes);
}

}  // namespace bt

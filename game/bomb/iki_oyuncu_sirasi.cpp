// The bomb match passed from hand to hand: the turn goes from seat to seat on every
// landing, the view swings round to the side the next player sits on, and each seat
// scores its own turns' blocks. The clock, the hurry-up warnings, the forfeit and the
// bomb go with the seat in SiraKimde, as they go with the player or the computer alone.
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/two_player_seats.h"
#include "platform/animation.h"
#include "platform/objects.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/texts.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

#include <algorithm>
#include <string>

namespace bt {

namespace {
constexpr float karsiTaraf = 180;      // degrees from one player's side of the table to the other's
constexpr float saniyeKoltukDonus = 90;  // degrees a second the view swings there: done before the banner
}  // namespace

void YeniOyunPcScripti::ikiOyuncuHazirla() {
    dil = languageOrFallback(getSetting("Dil"));
    KoltukSkoru = {};
    for (int k = 0; k < kKoltukSayisi; ++k) setWidgetText(KoltukSkorText[static_cast<std::size_t>(k)], "0");
    SiraSizdeString = text(dil, koltukYazisi("turn", 0));
    setTextColour(BildirimText, koltukMurekkebi[0]);
}

// The landing's block is the turn's: it scores for the seat that holds it. The next seat
// takes the turn, the hurry-up clock and the bomb when its banner shows, in the moment
// its player may steer.
Routine YeniOyunPcScripti::SiraDegisimi() {
    auto oynayan = static_cast<std::size_t>(SiraKimde);
    auto siradaki = static_cast<std::size_t>(1 - SiraKimde);
    KoltukSkoru[oynayan] += puanDegeri(KupSecilenInt);
    setWidgetText(KoltukSkorText[oynayan], std::to_string(KoltukSkoru[oynayan]));
    donusKalan = karsiTaraf;
    // The next player chooses a block of their own, and may do so while the banner turns.
    KupSecimiObje = {};
    KupKilit = 0;
    co_await waitSeconds(2);
    playAnimation(BildirimAnimator, "BildirimAcma");
    co_await waitSeconds(0.5);
    setWidgetText(BildirimText, "");
    co_await waitSeconds(0.2);
    SiraKimde = static_cast<std::int32_t>(siradaki);
    setTextColour(BildirimText, koltukMurekkebi[siradaki]);
    setWidgetText(BildirimText, text(dil, koltukYazisi("turn", SiraKimde)));
    playSound(siraSes);
    setActive(AceleEtPanel, false);
    timerAceleEt2 = gameClock();
    Sira = 0;
    OyunSirasi = 0;
}

void YeniOyunPcScripti::koltugaDon() {
    if (donusKalan <= 0 || GameOverDurumu) return;
    float adim = std::min(donusKalan, saniyeKoltukDonus * frameTime());
    turnAboutOwnAxes(Kamera, Vec3{0, adim, 0});
    donusKalan -= adim;
}

void YeniOyunPcScripti::koltukKazandi(int koltuk) {
    auto k = static_cast<std::size_t>(koltuk);
    setTextColour(BildirimText, koltukMurekkebi[k]);
    setWidgetText(BildirimText, text(dil, koltukYazisi("wins", koltuk)));
    playSound(kazandinizSes);
    galibiyetSay(bombaGalibiyetleri[k]);
}

}  // namespace bt

/*
 * Runs one routine that loops until the match ends, reading the controller's class-wide state to
 * learn when a move is open. Each pass chooses a block, taps it, checks that the tap selected it,
 * then holds the move button until the turn flag changes. An empty choice, whether from a closed
 * turn or no candidates, means waiting a frame and asking again.
 */
#include "game/bomb/otomatik_oyuncu.h"

#include "game/bomb/kup_script.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/tower_floors.h"
#include "platform/input.h"
#include "shared/two_players.h"

#include <algorithm>
#include <vector>

namespace bt {

using Oyun = YeniOyunPcScripti;

namespace {
constexpr double basiliTutma = 0.3;  // seconds between pressing a block and releasing it, as a finger would
}  // namespace

void OtomatikOyuncu::onCreate() { startRoutine(oyna()); }

Routine OtomatikOyuncu::oyna() {
    while (!Oyun::GameOverDurumu) {
        const Oyun* mac = behaviourOf<Oyun>(oyun);
        bool koltugunda = !IkiOyuncuModu::bomba || koltuklar[static_cast<std::size_t>(Oyun::SiraKimde)];
        ObjectRef kup = mac && koltugunda && mac->OyunSirasi == 0 && Oyun::KupKilit == 0 ? blokSec(*mac) : ObjectRef{};
        if (!kup) {
            co_await nextFrame();
            continue;
        }
        pressAsPlayer(kup);
        co_await waitSeconds(basiliTutma);
        releaseAsPlayer(kup);
        // The tap may not have selected this block; pushing now could slide another one, so choose
        // afresh.
        if (Oyun::KupSecimiObje != kup) continue;
        pressAsPlayer(solYon);
        while (Oyun::Sira == 0 && !Oyun::GameOverDurumu) co_await nextFrame();
        releaseAsPlayer(solYon);
    }
}

ObjectRef OtomatikOyuncu::blokSec(const YeniOyunPcScripti& mac) {
    auto oyunda = [](int n) { return Oyun::KuplerBool[static_cast<std::size_t>(n)]; };
    auto katOf = [&mac](int n) {
        const KupScript* k = KupScript::of(mac.Kup[static_cast<std::size_t>(n)]);
        return k ? k->KatDurumu : -1;
    };
    bool katKaldi = std::any_of(Oyun::KatDurum.begin(), Oyun::KatDurum.end(), [](bool b) { return b; });
    bool buyukKaldi = false;
    for (int n = 27; n < kBlokSayisi; ++n) buyukKaldi = buyukKaldi || oyunda(n);

    std::vector<int> izinli, guvenli;
    for (int n = 0; n < kBlokSayisi; ++n) {
        if (!oyunda(n)) continue;
        int kat = katOf(n);
        if (kat < 0 || kat >= kKatSayisi) continue;
        // While any floor is still marked, only blocks on marked floors qualify. After that 27 to
        // 50 go first, and 0 to 26 once those are gone: with block 40 left, 26 is skipped.
        if (katKaldi ? !Oyun::KatDurum[static_cast<std::size_t>(kat)] : (buyukKaldi ? n < 27 : n >= 27)) continue;
        izinli.push_back(n);
        // Taking a block from a full floor, or a side block beside its middle, keeps it standing.
        int ilk = n - n % blocksPerFloor;
        int kalan = oyunda(ilk) + oyunda(ilk + 1) + oyunda(ilk + 2);
        // If 30 is gone, 32 is still safe because 31 holds the floor, but 31 is not.
        if (kalan == blocksPerFloor || (kalan == 2 && n % blocksPerFloor != 1 && oyunda(ilk + 1))) guvenli.push_back(n);
    }
    const std::vector<int>& secenek = guvenli.empty() ? izinli : guvenli;
    if (secenek.empty()) return {};
    int n = secenek[static_cast<std::size_t>(rnd.next(0, static_cast<int>(secenek.size())))];
    return mac.Kup[static_cast<std::size_t>(n)];
}

}  // namespace bt

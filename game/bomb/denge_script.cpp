/*
 * Compares the object's place with its starting one each frame and, on the first large drift,
 * announces the winner and ends the match through the controller's static state.
 */
#include "game/bomb/denge_script.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/two_player_seats.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/texts.h"
#include "platform/transforms.h"
#include "platform/widgets.h"
#include "shared/two_players.h"

#include <cmath>
#include <string>

namespace bt {

using Oyun = YeniOyunPcScripti;

void DengeScript::onCreate() {
    Vec3 p = position(self());
    PozisyonStartX = p.x;
    PozisyonStartZ = p.z;
}

void DengeScript::onFrame() {
    Vec3 p = position(self());
    // Each axis is tested alone and height is ignored: 0.9 along both x and z is still standing,
    // 1.1 along either is not.
    bool devrildi = std::abs(PozisyonStartX - p.x) > 1 || std::abs(PozisyonStartZ - p.z) > 1;
    // A match already ended elsewhere keeps its result, even if the tower falls afterwards.
    if (!devrildi || Birkez != 0 || Oyun::GameOverDurumu) return;

    int dil = languageOrFallback(getSetting("Dil"));
    std::string mesaj;
    if (IkiOyuncuModu::bomba) {
        // The seat that did not hold the turn wins.
        playSound(kazandinizSes);
        mesaj = text(dil, koltukYazisi("wins", Oyun::SiraKimde != 0 ? 0 : 1));
    } else if (Oyun::SiraKimde != 0) {
        playSound(kazandinizSes);
        mesaj = text(dil, "bomb.youWin");
    } else {
        playSound(kaybettinizSes);
        mesaj = text(dil, "bomb.computerWins");
    }
    setWidgetText(BildirimBaslik, mesaj);
    Oyun::GameOverDurumu = true;
    Oyun::TimerBombSure = 0;
    Birkez = 1;
}

}  // namespace bt

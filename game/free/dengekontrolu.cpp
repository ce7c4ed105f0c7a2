/*
 * Ends the game when the balance block enters the volume. It opens the result dialog, marks the
 * shared state as over, writes the outcome to the turn sign and copies it to the dialog. The
 * controls are then hidden and the game end is counted for the adverts.
 */
#include "game/free/dengekontrolu.h"

#include "ads/interstitial_pacing.h"
#include "game/classic/iki_oyuncu_sonu.h"
#include "game/classic/tekraroyna.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/sound.h"
#include "platform/texts.h"
#include "platform/widgets.h"

#include <string>

namespace bt {

void dengekontrolu::onCreate() {
    if (tekraroyna::dil != 0) {
        sizkazandiniz = text(tekraroyna::dil, "tower.youWin");
        sizkaybettiniz = text(tekraroyna::dil, "tower.youLose");
    }
}

void dengekontrolu::onVolumeEntered(ObjectRef other) {
    if (!hasTag(other, "denge")) return;
    setActive(SonucDialog, true);
    // Block contacts look for this tag, so later landings no longer count or pass the turn.
    setObjectTag(findObject("zemin"), "Untagged");
    tekraroyna::oyunbittidurumu = 1;
    if (tekraroyna::ikioyuncu == 1) {
        klasikKazananiYaz(1 - klasikOynayanKoltuk());
        tekraroyna::kazandinizses += 1;
        if (tekraroyna::kazandinizses == 1) playSound(kazandiniz);
    } else if (tekraroyna::sirakimde == 0) {
        setWidgetText(findObject("scoretext"), sizkazandiniz);
        tekraroyna::kazandinizses += 1;
        if (tekraroyna::kazandinizses == 1) playSound(kazandiniz);
    } else if (tekraroyna::sirakimde == 1) {
        setWidgetText(findObject("scoretext"), sizkaybettiniz);
        tekraroyna::kazandinizses += 1;
        if (tekraroyna::kazandinizses == 1) playSound(kaybettiniz);
    }
    // Comes after the winner is worked out, which reads this count. Far below 2, it keeps
    // gerihareket2 from ending the match again.
    tekraroyna::ikiblokdusmekontrolu = -100;
    // Reads the sign back, so it must follow the branches that write it.
    setWidgetText(sonucYazisi, widgetText(findObject("scoretext")));
    for (ObjectRef k : kontroller) setActive(k, false);

    // Every fifth game end, of any mode, is due an interstitial.
    int gameEnds = countGameEnd();
    logLine(std::to_string(gameEnds));
    showInterstitialIfDue(*this, gameEnds,
                          [this] { return gecisreklami = requestInterstitial("ad.unit.balance_interstitial"); });
}

}  // namespace bt

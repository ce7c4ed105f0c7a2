/*
 * Replaces the single score panel with one holding a name and a score row per seat, and gives the
 * match the score texts to update.
 */
#include "scenes/bomb_match_two_player.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/two_player_seats.h"
#include "platform/objects.h"
#include "platform/texts.h"
#include "scenes/assets/library.h"
#include "scenes/widget_kit.h"

#include <string>

namespace bt::scenes {

using namespace content;

void buildTwoPlayerScores(YeniOyunPcScripti& match, int language) {
    // Found by name, so the HUD must be built first; hidden rather than destroyed, it leaves
    // match.SkorText a live object.
    setActive(findObject("SkorPaneli"), false);
    ObjectRef panel = imageWidget("OyuncuSkorlari", {}, placed({1, 0}, {-20, 20}, {236, 96}), assets::library().panel,
                                  palette::panelDark);
    for (std::size_t k = 0; k < kKoltukSayisi; ++k) {
        // Rows are 42 high: seat 0 starts at 6, seat 1 at 48 and ends at 90, inside the panel's
        // 96.
        float row = 6 + 42 * static_cast<float>(k);
        // Widget names count from 1, so Oyuncu1Skor is KoltukSkorText[0].
        std::string seat = std::to_string(k + 1);
        textWidget("Oyuncu" + seat + "Adi", panel, placed({0, 0}, {12, row}, {150, 42}), text(language, koltukYazisi("name", static_cast<int>(k))), 24,
                   koltukRengi[k], TextAlign::Left);
        match.KoltukSkorText[k] = textWidget("Oyuncu" + seat + "Skor", panel, placed({1, 0}, {1, 0}, {-12, row}, {60, 42}),
                                             "0", 32, koltukRengi[k], TextAlign::Right);
    }
}

}  // namespace bt::scenes

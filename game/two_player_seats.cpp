/*
 * Adds wins under a seat's settings key and formats both seats' counts, read afresh on each call.
 */
#include "game/two_player_seats.h"

#include "platform/settings.h"
#include "platform/texts.h"

#include <algorithm>
#include <limits>

namespace bt {

// A stored -4 is first brought up to 0, so this win makes it 1.
void galibiyetSay(std::string_view anahtar) { addToSettingInRange(anahtar, 1, 0, std::numeric_limits<int>::max()); }

std::string galibiyetTablosu(int dil, const std::array<std::string_view, kKoltukSayisi>& anahtarlar) {
    std::string line = text(dil, "twoPlayers.winsSoFar");
    line += ": ";
    // A negative stored count shows as 0; the setting itself is left unchanged.
    line += std::to_string(std::max(getSetting(anahtarlar[0]), 0));
    line += " – ";
    line += std::to_string(std::max(getSetting(anahtarlar[1]), 0));
    return line;
}

}  // namespace bt

#include "game/two_player_seats.h"

#include "platform/settings.h"

#include <limits>

namespace bt {

void galibiyetSay(std::string_view anahtar) { addToSettingInRange(anahtar, 1, 0, std::numeric_limits<int>::max()); }

}  // namespace bt

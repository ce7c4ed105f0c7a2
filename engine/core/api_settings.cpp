// Settings as the game sees them: integers kept on disk by key.
#include "engine/core/running_engine.h"
#include "platform/settings.h"

#include <algorithm>

namespace bt {

using engine::runningServices;

// Forwards integer settings to the running engine's services; with none running, reads give 0 and
// writes are dropped, and since an absent key also reads as 0, only hasSetting tells it from a
// stored 0.
int getSetting(std::string_view key) { return runningServices() ? runningServices()->setting(key).value_or(0) : 0; }
bool hasSetting(std::string_view key) { return runningServices() && runningServices()->setting(key).has_value(); }
void setSetting(std::string_view key, int value) { if (runningServices()) runningServices()->setSetting(key, value); }

// min must not exceed max, as std::clamp requires. An absent key counts as 0, so in a range of 1
// to 5 it reads as 1 and is logged; the stored value is left alone.
int getSettingInRange(std::string_view key, int min, int max) {
    int stored = getSetting(key);
    int value = std::clamp(stored, min, max);
    if (value != stored && runningServices())
        runningServices()->log("settings: \"" + std::string(key) + "\" holds " + std::to_string(stored) + ", outside " +
                               std::to_string(min) + " to " + std::to_string(max) + "; read as " + std::to_string(value));
    return value;
}

}  // namespace bt

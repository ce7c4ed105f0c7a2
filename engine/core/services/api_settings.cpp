// Settings as the game sees them: integers kept on disk by key.
#include "engine/core/context/context.h"
#include "engine/core/services/settings.h"
#include "platform/settings.h"

#include <algorithm>

namespace bt {

using engine::here;

namespace {
// value brought into [min, max]; a value found outside is logged.
int inRange(std::string_view key, int value, int min, int max) {
    // std::clamp requires that min is not above max, so callers must keep to that.
    int kept = std::clamp(value, min, max);
    if (kept != value)
        here().log("settings: \"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside " +
                   std::to_string(min) + " to " + std::to_string(max) + "; read as " + std::to_string(kept));
    return kept;
}
}  // namespace

int getSetting(std::string_view key) { return here().settings ? here().settings->setting(key).value_or(0) : 0; }
void setSetting(std::string_view key, int value) { if (here().settings) here().settings->setSetting(key, value); }

// An unset key reads as 0 and is then brought into range like a stored value: from 1 to 3 it gives
// 1. Only the returned value changes, not the stored one.
int getSettingInRange(std::string_view key, int min, int max) {
    if (!here().settings) return std::clamp(0, min, max);
    return inRange(key, getSetting(key), min, max);
}

int addToSettingInRange(std::string_view key, int amount, int min, int max) {
    if (!here().settings) return std::clamp(amount, min, max);
    return here().settings->updateSetting(key, [&](std::optional<int> stored) {
        // The stored value is brought into range before amount is added, and the sum is made in
        // long long so that it cannot overflow: in 0 to 100, a stored 120 plus -30 gives 70, and
        // 95 plus 10 gives 100.
        long long sum = static_cast<long long>(inRange(key, stored.value_or(0), min, max)) + amount;
        return static_cast<int>(std::clamp<long long>(sum, min, max));
    });
}

}  // namespace bt

// Settings as the game sees them: integers kept on disk by key.
#include "engine/core/running_engine.h"
#include "platform/settings.h"

#include <algorithm>

namespace bt {

using engine::runningServices;

namespace {
// value brought into [min, max]; a value found outside is logged.
int inRange(std::string_view key, int value, int min, int max) {
    // std::clamp requires min to be no greater than max; callers must pass the limits in that
    // order.
    int kept = std::clamp(value, min, max);
    // Runs only after the callers have checked that the services exist, so the pointer is not
    // tested again.
    if (kept != value)
        runningServices()->log("settings: \"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside " +
                               std::to_string(min) + " to " + std::to_string(max) + "; read as " + std::to_string(kept));
    return kept;
}
}  // namespace

// A missing key and a stored 0 look the same here; hasSetting tells them apart.
int getSetting(std::string_view key) { return runningServices() ? runningServices()->setting(key).value_or(0) : 0; }
bool hasSetting(std::string_view key) { return runningServices() && runningServices()->setting(key).has_value(); }
void setSetting(std::string_view key, int value) { if (runningServices()) runningServices()->setSetting(key, value); }

// Only the answer is limited, the stored value stays. With 1 to 5, a stored 9 reads as 5 and an
// unset key as 1.
int getSettingInRange(std::string_view key, int min, int max) {
    if (!runningServices()) return std::clamp(0, min, max);
    return inRange(key, getSetting(key), min, max);
}

int addToSettingInRange(std::string_view key, int amount, int min, int max) {
    if (!runningServices()) return std::clamp(amount, min, max);
    return runningServices()->updateSetting(key, [&](std::optional<int> stored) {
        // The stored value is limited before the sum: 9 in a range of 0 to 5, plus -2, gives 3.
        // The wider type keeps the addition from overflowing.
        long long sum = static_cast<long long>(inRange(key, stored.value_or(0), min, max)) + amount;
        return static_cast<int>(std::clamp<long long>(sum, min, max));
    });
}

}  // namespace bt

#include "engine/physics/touch_tracker.h"

#include <algorithm>

namespace bt::phys {

TouchTracker::TouchTracker(int stepsApartBeforeEnd) : stepsApartBeforeEnd_(stepsApartBeforeEnd) {}

void TouchTracker::update(std::vector<Pair>& touching, std::vector<Pair>& begun) {
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    for (auto it = stepsApart_.begin(); it != stepsApart_.end();) {
        if (std::binary_search(touching.begin(), touching.end(), it->first)) {
            it->second = 0;
            ++it;
        } else if (++it->second >= stepsApartBeforeEnd_) {
            it = stepsApart_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : touching) {
        if (stepsApart_.try_emplace(pair, 0).second) begun.push_back(pair);
    }
}

void TouchTracker::forget(std::uint32_t id) {
    std::erase_if(stepsApart_, [id](const auto& entry) {
        return entry.first.first == id || entry.first.second == id;
    });
}

}  // namespace bt::phys

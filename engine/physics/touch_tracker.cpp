#include "engine/physics/touch_tracker.h"

#include <algorithm>

namespace bt::phys {

TouchTracker::TouchTracker(int stepsApartBeforeEnd) : stepsApartBeforeEnd_(stepsApartBeforeEnd) {}

void TouchTracker::update(std::vector<Pair>& touching, std::vector<Pair>& begun) {
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    merged_.clear();
    auto known = tracked_.begin();
    for (const Pair& pair : touching) {
        for (; known != tracked_.end() && known->pair < pair; ++known) keepApart(*known);
        if (known != tracked_.end() && known->pair == pair) ++known;
        else begun.push_back(pair);
        merged_.push_back({pair, 0});
    }
    for (; known != tracked_.end(); ++known) keepApart(*known);
    tracked_.swap(merged_);
}

// A tracked pair that does not touch this step is one step further apart, and ends
// once it has been apart long enough.
void TouchTracker::keepApart(const Tracked& tracked) {
    if (tracked.stepsApart + 1 < stepsApartBeforeEnd_) merged_.push_back({tracked.pair, tracked.stepsApart + 1});
}

void TouchTracker::forget(std::uint32_t id) {
    std::erase_if(tracked_, [id](const Tracked& t) { return t.pair.first == id || t.pair.second == id; });
}

}  // namespace bt::phys

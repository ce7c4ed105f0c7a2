#pragma once
// Which pairs touch, from one internal step to the next. A pair begins once when it
// first touches and ends only after it has been apart for a number of steps, because
// resting contacts flicker in and out for a step or two.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace bt::phys {

class TouchTracker {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    explicit TouchTracker(int stepsApartBeforeEnd);

    // One step's touching pairs (any order, repeats allowed; reordered in place).
    // Appends the pairs that began, in order.
    void update(std::vector<Pair>& touching, std::vector<Pair>& begun);
    // Drops every pair that has this id on either side, so it begins afresh.
    void forget(std::uint32_t id);

private:
    int stepsApartBeforeEnd_;
    std::map<Pair, int> stepsApart_;
};

}  // namespace bt::phys

#pragma once
// Which pairs touch, from one internal step to the next. A pair begins once when it
// first touches and ends only after it has been apart for a number of steps, because
// resting contacts flicker in and out for a step or two.
#include <cstdint>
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
    struct Tracked {
        Pair pair;
        int stepsApart = 0;
    };
    void keepApart(const Tracked& tracked);

    int stepsApartBeforeEnd_;
    // Sorted by pair, so one step's update is a single merge with the sorted touching
    // pairs (it runs after every internal step, over every contact of an awake tower).
    std::vector<Tracked> tracked_, merged_;
};

}  // namespace bt::phys

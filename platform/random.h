#pragma once
// Uniform random integers. The shared source and new generators are seeded from the
// clock, or from --seed so that a run can be repeated.
#include <cstdint>

namespace bt {

// The shared source: a uniform integer in [minInclusive, maxExclusive); minInclusive
// when the range is empty.
int randomRange(int minInclusive, int maxExclusive);

class RandomGenerator {
public:
    RandomGenerator();  // seeded from the clock (or the run's seed)
    explicit RandomGenerator(std::uint64_t seed);
    int next(int minInclusive, int maxExclusive);  // as randomRange
private:
    std::uint64_t state_;
};

}  // namespace bt

// Random sources as the game sees them: the shared one and seeded generators.
#include "engine/core/context/context.h"
#include "engine/core/services/run_flags.h"
#include "platform/random.h"

#include <chrono>

namespace bt {

using engine::here;

int randomRange(int minInclusive, int maxExclusive) {
    return here().flags ? here().flags->sharedRandom(minInclusive, maxExclusive) : minInclusive;
}

RandomGenerator::RandomGenerator()
    : state_(here().flags ? here().flags->nextSeed()
                            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

RandomGenerator::RandomGenerator(std::uint64_t seed) : state_(seed) {}

int RandomGenerator::next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // splitmix64: small, fast and well mixed; the modulo bias is far below what a match can show
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(z % span));
}

}  // namespace bt

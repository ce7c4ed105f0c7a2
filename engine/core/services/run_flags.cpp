/*
 * Settles the run's language and seeds the shared random source at construction, then hands out
 * seeds and shared draws. With a seed given, both follow from it and from the order of calls;
 * without one, both start from the steady clock.
 */
#include "engine/core/services/run_flags.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace bt::engine {

namespace {
std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        if (v && std::strlen(v) >= 2 && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
            return {v, 2};
    }
    return "en";
}

std::uint64_t clockSeed() { return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }
}  // namespace

RunFlags::RunFlags(std::optional<std::uint32_t> seed, const std::string& language, bool headless, bool autoplay,
                   LinkOpener openLink, ProcessEnd endProcess)
    : seed_(seed),
      language_(language.empty() ? languageFromEnvironment() : language),
      headless_(headless),
      autoplay_(autoplay),
      openLink_(std::move(openLink)),
      endProcess_(endProcess) {
    sharedRandom_.seed(seed_ ? *seed_ : clockSeed());
}

void RunFlags::endProcess(int status) const {
    if (endProcess_) endProcess_(status);
    // Ends the process when there is no handler or the handler returns, which keeps the
    // [[noreturn]] promise.
    std::_Exit(status);
}

std::uint64_t RunFlags::nextSeed() {
    // A seed of 0 still counts as given and yields 1, 2, 3 and so on.
    if (seed_) return *seed_ * 0x9E3779B97F4A7C15ull + ++seedCounter_;
    return clockSeed() + ++seedCounter_;
}

int RunFlags::sharedRandom(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1; after the check above it cannot
    // overflow.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(sharedRandom_);
}

}  // namespace bt::engine

#pragma once
// What the run was started with and draws its chances from: the language, whether it has
// a window (and the window's way to open web links), autoplay, the way its process ends,
// and the seeds of its random sources.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace bt::engine {

class RunFlags {
public:
    // Opens a web link in the player's browser, false with the reason when it cannot.
    using LinkOpener = std::function<bool(const std::string& url, std::string& error)>;
    // Ends the process at once with status; never returns.
    using ProcessEnd = void (*)(int status);

    // language "" = from the environment; no seed: seeds from the clock; no opener: no
    // link is opened (a run without a window); no end: the process exits.
    RunFlags(std::optional<std::uint32_t> seed, const std::string& language, bool headless, bool autoplay,
             LinkOpener openLink, ProcessEnd endProcess = nullptr);

    const std::string& language() const { return language_; }
    bool headless() const { return headless_; }
    bool autoplay() const { return autoplay_; }
    // The bot plays the second seat of a two-player match (--autoplay-seats 2 or both).
    bool autoplaySecondSeat() const { return autoplaySecondSeat_; }
    void setAutoplaySecondSeat(bool on) { autoplaySecondSeat_ = on; }
    // Opens a web link where the run has a window; false with the reason when it could not.
    bool openLink(const std::string& url, std::string& error) const { return !openLink_ || openLink_(url, error); }
    [[noreturn]] void endProcess(int status) const;

    // A seed for a new random source: from the run's seed when there is one, else the clock.
    std::uint64_t nextSeed();
    // A uniform draw from [minInclusive, maxExclusive); an empty range gives minInclusive.
    int sharedRandom(int minInclusive, int maxExclusive);

private:
    std::optional<std::uint32_t> seed_;
    std::mt19937_64 sharedRandom_;
    std::uint64_t seedCounter_ = 0;
    std::string language_;
    bool headless_;
    bool autoplay_;
    bool autoplaySecondSeat_ = false;
    LinkOpener openLink_;
    ProcessEnd endProcess_;
};

}  // namespace bt::engine

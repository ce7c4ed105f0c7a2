#pragma once
// The game's services, one bundle for the run: the trace and log, the settings on disk,
// the configuration, the random sources, the language and the local ad service.
#include "engine/core/ad_host.h"
#include "engine/core/frame_clock.h"
#include "engine/core/trace.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace bt::engine {

class SettingsDisk;
class SettingsStore;
class ConfigFile;
class LocalAds;

struct ServicesSetup {
    std::optional<std::uint32_t> seed;
    std::string language;                 // "" = from the environment
    std::filesystem::path dataDir;        // "" = the user's data folder
    std::filesystem::path configFile;     // "" = none: every value is the built-in one
    std::filesystem::path traceFile;      // "" = no trace
    bool headless = true;
    bool autoplay = false;
    SettingsDisk* settingsDisk = nullptr;  // none: the file system keeps the settings
    // Opens a web link in the player's browser, false with the reason when it cannot;
    // none: a run without a window opens none.
    std::function<bool(const std::string& url, std::string& error)> openLink;
    void (*endProcess)(int status) = nullptr;  // ends the process, never returning; none: it exits
};

class Services : public AdHost {
public:
    // Stamps trace events with the times in clock, which must outlive the services.
    Services(const ServicesSetup& setup, const FrameClock& clock);
    ~Services() override;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Empty, or why the run cannot start (an unreadable config file, an unwritable trace).
    const std::string& error() const { return error_; }

    Trace& trace() { return *trace_; }
    double clock() const override { return clock_.clock; }
    void emit(std::string_view ev, const Trace::Event& fields) override;
    // A log line: traced and written to stderr.
    void log(std::string_view line);

    // Settings as stored, with what another copy of the game wrote meanwhile: a failed
    // write is logged and the value kept for this run; every write is traced.
    std::optional<int> setting(std::string_view key);
    void setSetting(std::string_view key, int value);
    // The new value worked out from the one on disk at the moment of the write; returns it.
    int updateSetting(std::string_view key, const std::function<int(std::optional<int>)>& change);
    std::string config(std::string_view key, std::string_view fallback) const;

    // Opens a web link where the run has a window; false with the reason when it could not.
    bool openLink(const std::string& url, std::string& error) const { return !openLink_ || openLink_(url, error); }
    // Ends the process at once with status, as the backend ends it.
    [[noreturn]] void endProcess(int status) const;

    const std::string& language() const { return language_; }
    bool headless() const { return headless_; }
    bool autoplay() const { return autoplay_; }
    // A seed for a new random source: from the run's seed when there is one, else the clock.
    std::uint64_t nextSeed();
    // A uniform draw from [minInclusive, maxExclusive); an empty range gives minInclusive.
    int sharedRandom(int minInclusive, int maxExclusive);

    LocalAds& ads() { return *ads_; }

private:
    const FrameClock& clock_;
    std::string error_;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<ConfigFile> config_;
    std::unique_ptr<LocalAds> ads_;
    std::optional<std::uint32_t> seed_;
    std::mt19937_64 sharedRandom_;
    std::uint64_t seedCounter_ = 0;
    std::string language_;
    std::function<bool(const std::string&, std::string&)> openLink_;
    void (*endProcess_)(int) = nullptr;
    bool headless_ = true;
    bool autoplay_ = false;
};

}  // namespace bt::engine

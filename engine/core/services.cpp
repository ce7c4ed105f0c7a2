/*
 * Builds the run's services in dependency order and serves them until the run ends. The
 * constructor opens the trace first, so that notes from the settings store can be traced, then
 * loads the configuration that the ads take their terms from. A trace or configuration that fails
 * to open does not throw: it leaves a reason in error_, which the caller must check before
 * starting the run. Setting writes pass through updateSetting, and random seeds and draws follow
 * from the run's seed when one is given.
 */
#include "engine/core/services.h"

#include "engine/core/config_file.h"
#include "engine/core/local_ads.h"
#include "engine/core/settings_store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bt::engine {

namespace {
std::string languageFromEnvironment() {
    // The first variable that names a locale other than C or POSIX wins, cut to its first two
    // letters: with LC_ALL=C, LC_MESSAGES unset and LANG=de_DE.UTF-8 the result is "de".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        if (v && std::strlen(v) >= 2 && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
            return {v, 2};
    }
    return "en";
}

std::uint64_t clockSeed() { return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }
}  // namespace

Services::Services(const ServicesSetup& setup, const FrameClock& clock)
    : clock_(clock),
      trace_(std::make_unique<Trace>()),
      seed_(setup.seed),
      openLink_(setup.openLink),
      endProcess_(setup.endProcess),
      headless_(setup.headless),
      autoplay_(setup.autoplay) {
    if (!setup.traceFile.empty()) {
        std::string err;
        if (!trace_->open(setup.traceFile, err)) error_ = err;
    }
    language_ = setup.language.empty() ? languageFromEnvironment() : setup.language;
    sharedRandom_.seed(seed_ ? *seed_ : clockSeed());

    auto dir = setup.dataDir.empty() ? SettingsStore::defaultDir() : setup.dataDir;
    auto notes = [this](const std::string& note) { log(note); };
    settings_ = std::make_unique<SettingsStore>(setup.settingsDisk ? SettingsStore::open(dir, notes, *setup.settingsDisk)
                                                                   : SettingsStore::open(dir, notes));

    if (!setup.configFile.empty()) {
        std::string err;
        auto cfg = ConfigFile::load(setup.configFile, err);
        if (cfg) config_ = std::make_unique<ConfigFile>(std::move(*cfg));
        else error_ = err;
    }
    AdTerms terms;
    terms.fail = config("ad.fail", "false") == "true";
    // strtod reads text that does not start with a number as 0, not as the 1.5 default.
    terms.loadDelay = std::strtod(config("ad.load_delay_seconds", "1.5").c_str(), nullptr);
    terms.showsPages = !headless_;
    ads_ = std::make_unique<LocalAds>(*this, terms);
}

Services::~Services() {
    // The ads were given this object, so they go first, while the trace can still take an event
    // from them.
    ads_.reset();
    trace_->close();
}

void Services::emit(std::string_view ev, const Trace::Event& fields) {
    if (trace_->isOpen()) trace_->write(clock_.clock, clock_.frame, ev, fields);
}

void Services::log(std::string_view line) {
    emit("log", Trace::Event().str("line", line));
    std::fprintf(stderr, "blocktower: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::optional<int> Services::setting(std::string_view key) { return settings_->get(key); }

void Services::setSetting(std::string_view key, int value) {
    updateSetting(key, [value](std::optional<int>) { return value; });
}

int Services::updateSetting(std::string_view key, const std::function<int(std::optional<int>)>& change) {
    int value = 0;
    // value is set inside the callback, so the result is what change worked out even when the
    // write fails.
    if (!settings_->update(key, [&](std::optional<int> stored) { return value = change(stored); }))
        log("settings: could not write \"" + std::string(key) + "\" to disk (" + settings_->writeError() + "); kept for this run");
    emit("setting", Trace::Event().str("key", key).integer("value", value));
    return value;
}

std::string Services::config(std::string_view key, std::string_view fallback) const {
    return config_ ? config_->get(key, fallback) : std::string(fallback);
}

void Services::endProcess(int status) const {
    if (endProcess_) endProcess_(status);
    std::_Exit(status);
}

std::uint64_t Services::nextSeed() {
    // The counter keeps the seeds of one run apart: seed 1 gives 0x9E3779B97F4A7C16 on the first
    // call and 0x9E3779B97F4A7C17 on the second.
    if (seed_) return *seed_ * 0x9E3779B97F4A7C15ull + ++seedCounter_;
    return clockSeed() + ++seedCounter_;
}

int Services::sharedRandom(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(sharedRandom_);
}

}  // namespace bt::engine

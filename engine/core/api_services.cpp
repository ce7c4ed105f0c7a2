// Services as the game sees them: time, settings, randomness, scenes, the device,
// the log and advertising.
#include "engine/core/config_file.h"
#include "engine/core/engine.h"
#include "engine/core/local_ads.h"
#include "engine/core/scene_load.h"
#include "platform/ads.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "platform/time.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace bt {

using engine::Engine;
using engine::Trace;

namespace {
// Null when no engine runs. The calls below test it and then do nothing or give a plain default.
Engine* eng() { return Engine::running() ? &Engine::current() : nullptr; }
}  // namespace

float frameTime() { return eng() ? eng()->frameTime() : 0.f; }
// Narrowed to float here: from 65536 seconds on, about 18 hours, neighbouring values lie 1/128
// second apart.
float gameClock() { return eng() ? static_cast<float>(eng()->clock()) : 0.f; }

// A setting that was never stored reads as 0, like one stored as 0; hasSetting tells the two
// apart.
int getSetting(std::string_view key) { return eng() ? eng()->setting(key).value_or(0) : 0; }
bool hasSetting(std::string_view key) { return eng() && eng()->setting(key).has_value(); }
void setSetting(std::string_view key, int value) { if (eng()) eng()->setSetting(key, value); }

int getSettingInRange(std::string_view key, int min, int max) {
    int stored = getSetting(key);
    // min must not exceed max, as std::clamp requires. For 1 to 5 a stored 9 reads as 5, and a
    // missing setting, being 0, reads as 1. The stored value is not corrected, so each such read
    // logs again.
    int value = std::clamp(stored, min, max);
    if (value != stored && eng())
        eng()->log("settings: \"" + std::string(key) + "\" holds " + std::to_string(stored) + ", outside " +
                   std::to_string(min) + " to " + std::to_string(max) + "; read as " + std::to_string(value));
    return value;
}

int randomRange(int minInclusive, int maxExclusive) {
    return eng() ? eng()->sharedRandom(minInclusive, maxExclusive) : minInclusive;
}

// With an engine the seed comes from its nextSeed(); without one it comes from the steady clock,
// so the sequence cannot be repeated.
RandomGenerator::RandomGenerator()
    : state_(eng() ? eng()->nextSeed() : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

// The seed is the whole state: two generators with equal seeds give equal sequences for the same
// calls.
RandomGenerator::RandomGenerator(std::uint64_t seed) : state_(seed) {}

int RandomGenerator::next(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives min and leaves the state as it was. It also keeps span
    // above 0, as a modulo by 0 is undefined.
    if (maxExclusive <= minInclusive) return minInclusive;
    // splitmix64: small, fast and well mixed; the modulo bias is far below what a match can show
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Widened before subtracting, since the full int range spans 4294967295, more than an int
    // holds. For 3 to 7 the span is 4, the remainder 0 to 3 and the result 3 to 6, so the upper
    // bound never comes out.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(z % span));
}

std::string systemLanguage() { return eng() ? eng()->language() : std::string("en"); }

void openWebLink(std::string_view url) {
    if (!eng()) return;
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        eng()->log("refused to open a link that is not http or https: " + std::string(url));
        return;
    }
    // Traced before the opening is tried, and in headless runs as well, which skip only the
    // opening itself.
    eng()->emit("url", Trace::Event().str("url", url));
    // Copied into a string because SDL needs a closing null, which a view need not have.
    // SDL_OpenURL returns 0 on success.
    if (!eng()->headless() && SDL_OpenURL(std::string(url).c_str()) != 0)
        eng()->log(std::string("could not open the link: ") + SDL_GetError());
}

void quitApplication() {
    if (!eng()) return;
    eng()->emit("quit", {});
    // Only a request: control returns to the caller, unlike in exitProcess.
    eng()->requestQuit();
}

void exitProcess() {
    bool traced = true;
    if (eng()) {
        eng()->emit("exit", {});
        // std::_Exit runs no destructors, so the trace has to be closed by hand. Its failure is
        // read after the close, so that an error while closing counts as well.
        eng()->trace().close();
        traced = eng()->trace().failure().empty();
    }
    // Status 1 reports a trace that failed; without an engine there is none to lose and the status
    // is 0.
    std::_Exit(traced ? 0 : 1);
}

bool autoplayRequested() { return eng() && eng()->autoplay(); }

// A key that the configuration in use does not set keeps the shipped value.
std::string configValue(std::string_view key, std::string_view fallback) {
    // The caller's fallback counts only if the built-in file lacks the key, and the result in turn
    // is the fallback for the configuration in use.
    std::string shipped = engine::ConfigFile::builtIn().get(key, fallback);
    return eng() ? eng()->config(key, shipped) : shipped;
}

void logLine(std::string_view line) { if (eng()) eng()->log(line); }

void loadScene(int index) { if (eng()) eng()->requestLoad(index); }

void loadScene(std::string_view name) {
    if (!eng()) return;
    int index = eng()->sceneIndex(name);
    // A negative index means that no scene has this name; it is logged and no load is requested.
    if (index < 0) eng()->log("no scene named \"" + std::string(name) + "\"");
    else eng()->requestLoad(index);
}

int currentSceneIndex() { return eng() ? eng()->currentScene() : -1; }

std::shared_ptr<SceneLoad> loadSceneInBackground(int index) {
    // A job for index -1 rather than a null pointer, so the caller can use the result without
    // testing it.
    if (!eng()) return std::make_shared<engine::SceneLoadJob>(-1);
    return eng()->requestAsyncLoad(index);
}

// The id is 0 when no engine runs.
Banner createBanner(std::string_view unit, BannerSize, ScreenEdge) { return {eng() ? eng()->ads().create(false, unit) : 0}; }
void loadBanner(Banner banner, const AdLoadRequest& request) { if (eng()) eng()->ads().load(banner.id, request); }
void showBanner(Banner banner) { if (eng()) eng()->ads().show(banner.id); }
Interstitial createInterstitial(std::string_view unit) { return {eng() ? eng()->ads().create(true, unit) : 0}; }
void loadInterstitial(Interstitial ad, const AdLoadRequest& request) { if (eng()) eng()->ads().load(ad.id, request); }
bool isInterstitialLoaded(Interstitial ad) { return eng() && eng()->ads().isLoaded(ad.id); }
void showInterstitial(Interstitial ad) { if (eng()) eng()->ads().show(ad.id); }

}  // namespace bt

#include "engine/core/runner/runner.h"

#include "engine/core/io/config_file.h"
#include "engine/core/loop/engine.h"
#include "engine/core/clock/frame_time.h"
#include "engine/core/io/output_paths.h"
#include "engine/core/io/read_file.h"
#include "engine/core/script/script_player.h"
#include "engine/core/io/settings_store.h"
#include "engine/core/runner/stop_signals.h"
#include "engine/render/png.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

namespace bt::engine {

namespace {
constexpr double headlessDefaultSeconds = 60;  // a headless run without bounds still ends

bool saveScreenshot(Engine& e, const Device* device, const std::string& file) {
    if (!device) {
        e.traceLog().log("screenshot \"" + file + "\" skipped: there is no window to take it from");
        return false;
    }
    std::string error;
    if (!render::writePng(device->readPixels(), file, error)) {
        e.traceLog().log("could not write the screenshot \"" + file + "\": " + error);
        return false;
    }
    return true;
}

// The configuration named on the command line, else the first one found where the game
// is built or installed; "" when there is none and the built-in one is played.
std::filesystem::path findConfig(const Options& options, const std::filesystem::path& programDir) {
    if (!options.config.empty()) return options.config;
    std::string looked;
    for (const auto& file : ConfigFile::searchPaths(programDir)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
        looked += (looked.empty() ? "" : " or ") + file.string();
    }
    std::fprintf(stderr, "blocktower: no configuration file (looked for %s); playing with the built-in one\n",
                 looked.c_str());
    return {};
}

// A file the run writes that would overwrite one it reads, or another it writes, is refused
// before anything is written.
bool outputsAreSafe(const Options& options, const std::vector<ScriptAction>& script,
                    const std::filesystem::path& config) {
    auto dataDir = options.dataDir.empty() ? SettingsStore::defaultDir() : std::filesystem::path(options.dataDir);
    std::vector<GameFile> taken = {{config, "the configuration"}, {options.script, "the script"}};
    std::vector<std::pair<std::string, std::string>> outputs;
    if (!options.trace.empty()) outputs.emplace_back("trace", options.trace);
    if (!options.screenshot.empty()) outputs.emplace_back("screenshot", options.screenshot);
    for (const ScriptAction& a : script)
        if (a.kind == ScriptAction::Kind::Screenshot) outputs.emplace_back("screenshot", a.name);
    for (const auto& [kind, file] : outputs) {
        std::string overwritten = overwrittenFile(file, dataDir / "settings", taken);
        if (!overwritten.empty()) {
            std::fprintf(stderr, "blocktower: the %s \"%s\" would overwrite %s; name another file\n", kind.c_str(),
                         file.c_str(), overwritten.c_str());
            return false;
        }
        taken.push_back({file, kind == "trace" ? "the trace" : "another screenshot"});
    }
    return true;
}

// A scene by name, else by its index in the list; -1 when neither.
int findScene(const Engine& engine, const std::string& scene) {
    int index = engine.scenes().index(scene);
    if (index >= 0) return index;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec != std::errc{} || end != scene.data() + scene.size() || index < 0 || index >= engine.scenes().count()) return -1;
    return index;
}
}  // namespace

struct GameRun::State {
    using Clock = std::chrono::steady_clock;

    Options options;
    ScriptPlayer script;
    std::unique_ptr<Device> device;  // none: headless; the engine draws and plays through it, so it outlives the engine
    std::unique_ptr<Engine> engine;
    double limitSeconds = -1;
    std::vector<std::string> screenshots;
    bool screenshotFailed = false;
    Clock::time_point last;
    bool held = false;

    void takeScreenshots(const Device* from) {
        for (const auto& file : screenshots)
            if (!saveScreenshot(*engine, from, file) && from) screenshotFailed = true;
        screenshots.clear();
    }
};

// The engine over the device's screen and speaker (none: headless), with the scenes and
// assets registered; sounds a speaker will play start being made at once. False, with a
// message, when it cannot start.
bool GameRun::startEngine(State& s, EngineSetup& setup, const std::function<void()>& registerScenes) {
    Device* device = s.device.get();
    setup.headless = !device;
    setup.screen = device ? &device->screen() : nullptr;
    setup.speaker = device ? device->speaker() : nullptr;
    setup.openLink = nullptr;
    if (device)
        setup.openLink = [device](const std::string& url, std::string& error) { return device->openLink(url, error); };
    s.engine = std::make_unique<Engine>(setup);
    if (!s.engine->ok()) {
        std::fprintf(stderr, "blocktower: %s\n", s.engine->error().c_str());
        return false;
    }
    {
        EnterContext in(s.engine->context());
        registerScenes();
    }
    if (setup.speaker) s.engine->assets().makeSoundsAhead();
    return true;
}

GameRun::GameRun() : s_(std::make_unique<State>()) {}
GameRun::~GameRun() {
    // The engine, and with it any sound still being made ahead, ends before the device closes.
    s_->engine.reset();
    s_->device.reset();
}

std::unique_ptr<GameRun> GameRun::start(const Options& options, const std::function<void()>& registerScenes,
                                        const Backend& backend, int& status) {
    status = 2;
    std::unique_ptr<GameRun> run(new GameRun);
    State& s = *run->s_;
    s.options = options;
    if (!options.script.empty()) {
        std::string text, error;
        if (!readRegularFile(options.script, text, error)) {
            std::fprintf(stderr, "blocktower: cannot read the script \"%s\": %s\n", options.script.c_str(), error.c_str());
            return nullptr;
        }
        auto parsed = parseScript(text, error);
        if (!parsed) {
            std::fprintf(stderr, "blocktower: %s: %s\n", options.script.c_str(), error.c_str());
            return nullptr;
        }
        s.script = ScriptPlayer(std::move(*parsed));
    }
    std::filesystem::path config = findConfig(options, backend.programDir);
    if (!config.empty()) {
        std::string error;
        if (!ConfigFile::load(config, error)) {
            std::fprintf(stderr, "blocktower: %s\n", error.c_str());
            return nullptr;
        }
    }
    if (!outputsAreSafe(options, s.script.actions(), config)) return nullptr;

    EngineSetup setup;
    setup.seed = options.seed;
    setup.language = options.lang;
    setup.dataDir = options.dataDir;
    setup.configFile = config;
    setup.traceFile = options.trace;
    setup.autoplay = options.autoplay;
    setup.autoplaySecondSeat = options.autoplaySecondSeat;
    setup.settingsDisk = backend.settingsDisk;
    setup.endProcess = backend.endProcess;

    // The engine and its sounds come before the drawing, so that the sounds are made on
    // another core while the renderer compiles its shaders.
    if (!options.headless && backend.openWindow) s.device = backend.openWindow(options);
    if (!startEngine(s, setup, registerScenes)) return nullptr;
    if (s.device && !s.device->startDrawing()) {
        // The engine started with a screen and a speaker; it starts again without them.
        s.engine.reset();
        s.device.reset();
        if (!startEngine(s, setup, registerScenes)) return nullptr;
    }
    Engine& engine = *s.engine;

    if (!options.lang.empty() && engine.assets().texts().number(options.lang) < 0) {
        std::string known;
        for (int l = 0; l < engine.assets().texts().count(); ++l) known += (l ? ", " : "") + engine.assets().texts().code(l);
        std::fprintf(stderr, "blocktower: no texts in \"%s\" (the game speaks %s)\n\n%s", options.lang.c_str(), known.c_str(),
                     usage().c_str());
        return nullptr;
    }
    int first = options.scene.empty() ? 0 : findScene(engine, options.scene);
    if (first < 0) {
        std::fprintf(stderr, "blocktower: no scene \"%s\" (a name, or an index from 0 to %d)\n\n%s",
                     options.scene.c_str(), engine.scenes().count() - 1, usage().c_str());
        return nullptr;
    }
    engine.loadNow(first);

    s.limitSeconds = options.seconds ? *options.seconds : (!s.device && !options.frames ? headlessDefaultSeconds : -1);
    State* state = &s;
    engine.onDrawn = [state]() { state->takeScreenshots(state->device.get()); };
    s.last = State::Clock::now();
    status = 0;
    return run;
}

GameRun::Step GameRun::frame() {
    State& s = *s_;
    Engine& engine = *s.engine;
    const Options& options = s.options;
    if (engine.quitRequested() || stopSignal()) return Step::Over;
    if (options.frames && static_cast<long>(engine.frameNumber()) >= *options.frames) return Step::Over;
    if (s.limitSeconds >= 0 && engine.clock() + 1e-9 >= s.limitSeconds) return Step::Over;
    double dt = options.dt.value_or(1.0 / 60);
    Device* device = s.device.get();
    if (device) {
        std::vector<InputEvent> input;
        bool quit = false;
        device->poll(input, quit);
        if (quit) engine.requestQuit();
        for (const InputEvent& e : input) engine.input().push(e);
        const auto now = State::Clock::now();
        // A given step makes a window's frames the same in every run (pictures to compare).
        if (!options.dt) dt = std::chrono::duration<double>(now - s.last).count();
        s.last = now;
        if (device->hidden() || s.held) return Step::Idle;  // game time stands still while minimised or held
    }
    const ScriptPlayer::Asked asked = s.script.play(engine, engine.clock() + clampedFrameSeconds(dt));
    s.screenshots.insert(s.screenshots.end(), asked.screenshots.begin(), asked.screenshots.end());
    if (device && !s.screenshots.empty()) device->drawNextFrame();  // read from a fresh drawing
    engine.runFrame(dt);
    if (device) device->show();
    else s.takeScreenshots(nullptr);
    if (asked.quit) {
        engine.traceLog().emit("quit", {});
        return Step::Over;
    }
    return Step::Go;
}

const Engine& GameRun::engine() const { return *s_->engine; }
double GameRun::clock() const { return s_->engine->clock(); }
long GameRun::frames() const { return static_cast<long>(s_->engine->frameNumber()); }
bool GameRun::drewLastFrame() const { return s_->device && s_->device->drewLastFrame(); }

void GameRun::hold(bool held) {
    if (s_->held && !held && s_->device) s_->device->drawNextFrame();
    s_->held = held;
}

void GameRun::flushTrace() { s_->engine->traceLog().trace().flush(); }

int GameRun::finish() {
    State& s = *s_;
    if (!s.options.screenshot.empty() && !stopSignal()) {
        s.engine->drawAgain();
        s.screenshots.push_back(s.options.screenshot);
        s.takeScreenshots(s.device.get());
    }
    Trace& trace = s.engine->traceLog().trace();
    trace.close();
    // Output that did not reach the disk is a failed run; the message is already on stderr.
    return trace.failure().empty() && !s.screenshotFailed ? 0 : 1;
}

int runGame(const Options& options, const std::function<void()>& registerScenes, const Backend& backend) {
    catchStopSignals();
    ignoreRefusedWriteSignals();

    int status = 0;
    auto run = GameRun::start(options, registerScenes, backend, status);
    if (!run) return status;
    for (auto step = run->frame(); step != GameRun::Step::Over; step = run->frame())
        if (step == GameRun::Step::Idle) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return run->finish();
}

}  // namespace bt::engine

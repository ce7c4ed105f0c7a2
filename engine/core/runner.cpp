/*
 * Carries a run from its options to an exit status: start reads the script and configuration and
 * sets up window, sound and engine, frame is called until it answers Over, and finish takes the
 * last screenshot and closes the trace. Each frame gathers window events and due script actions
 * first and then runs the engine, so both act in that same frame. The state object owns
 * everything, and its members stand in the order their lifetimes need. Without a window the run
 * goes on headless, with fixed time steps and screenshots skipped.
 */
#include "engine/core/runner.h"

#include "engine/audio/mixer.h"
#include "engine/core/config_file.h"
#include "engine/core/engine.h"
#include "engine/core/frame_time.h"
#include "engine/core/mixer_speaker.h"
#include "engine/core/output_paths.h"
#include "engine/core/read_file.h"
#include "engine/core/script.h"
#include "engine/core/settings_store.h"
#include "engine/core/stop_signals.h"
#include "engine/core/window_screen.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/render/window.h"
#include "platform/rendering.h"
#include "platform/transforms.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>

namespace bt::engine {

namespace {
constexpr double headlessDefaultSeconds = 60;  // a headless run without bounds still ends

// The mixer comes first so that it goes last: its device drains while the window closes.
struct Presentation {
    audio::Mixer mixer;
    render::Window window;
    render::TextRaster text;
    render::Renderer renderer;
    // True only once the renderer has started; until then there are no pixels for a screenshot to
    // read.
    bool shown = false;
};

// Writes the object's state to the trace as a "dump" event. The rotation goes out as x, y, z, w,
// and the colour only for objects with a mesh.
void dump(Engine& e, const std::string& name) {
    ObjectRef r = e.world().findByName(name);
    const Object* o = e.world().get(r);
    if (!o) {
        e.services().log("script: no object \"" + name + "\" to dump");
        return;
    }
    glm::vec3 p = e.world().worldPosition(r);
    glm::quat q = e.world().worldRotation(r);
    Trace::Event ev;
    ev.str("object", name).vec("position", {p.x, p.y, p.z}).vec("rotation", {q.x, q.y, q.z, q.w});
    if (o->mesh) ev.vec("colour", {o->mesh->colour.r, o->mesh->colour.g, o->mesh->colour.b, o->mesh->colour.a});
    ev.boolean("active", e.world().activeInScene(r));
    e.services().emit("dump", ev);
}

// Takes only actions that are input: Dump, Screenshot, Quit and Tap are dealt with in frame and
// never reach the default case.
InputEvent toInput(const ScriptAction& a) {
    using K = ScriptAction::Kind;
    using T = InputEvent::Type;
    InputEvent e;
    e.name = a.name;
    e.x = a.x;
    e.y = a.y;
    e.value = a.value;
    e.pointer = 0;
    switch (a.kind) {
        case K::PressObject: e.type = T::PressObject; break;
        case K::ReleaseObject: e.type = T::ReleaseObject; break;
        case K::PressWidget: e.type = T::PressWidget; break;
        case K::ReleaseWidget: e.type = T::ReleaseWidget; break;
        case K::PressPoint: e.type = T::PointerDown; break;
        case K::ReleasePoint: e.type = T::PointerUp; break;
        case K::KeyDown: e.type = T::KeyDown; break;
        case K::KeyUp: e.type = T::KeyUp; break;
        case K::Scrollbar: e.type = T::Scrollbar; break;
        default: break;
    }
    return e;
}

// Whatever is not a pointer event or KeyDown becomes KeyUp, so the caller must first sort out
// window events such as Quit, Resized or Exposed, as frame does.
InputEvent fromWindow(const render::WindowEvent& w) {
    using W = render::WindowEvent::Type;
    using T = InputEvent::Type;
    InputEvent e;
    e.pointer = w.pointer;
    e.x = w.x;
    e.y = w.y;
    e.name = w.key;
    e.type = w.type == W::PointerDown ? T::PointerDown
           : w.type == W::PointerUp   ? T::PointerUp
           : w.type == W::PointerMove ? T::PointerMove
           : w.type == W::KeyDown     ? T::KeyDown
                                      : T::KeyUp;
    return e;
}

bool saveScreenshot(Engine& e, Presentation* p, const std::string& file) {
    if (!p || !p->shown) {
        e.services().log("screenshot \"" + file + "\" skipped: there is no window to take it from");
        return false;
    }
    std::string error;
    // Reads the window's pixels as they stand, so during the loop this runs from onDrawn, after
    // the drawing and before the swap.
    if (!render::writePng(p->window.readPixels(), file, error)) {
        e.services().log("could not write the screenshot \"" + file + "\": " + error);
        return false;
    }
    return true;
}

// The configuration named on the command line, else the first one found where the game
// is built or installed; "" when there is none and the built-in one is played.
std::filesystem::path findConfig(const Options& options) {
    // Returned without looking whether it exists; start then fails with the load error instead of
    // quietly choosing another file.
    if (!options.config.empty()) return options.config;
    std::filesystem::path programDir;
    // SDL hands over this string, which must be freed with SDL_free. It may be null; the search
    // then runs with an empty program folder.
    if (char* base = SDL_GetBasePath()) {
        programDir = base;
        SDL_free(base);
    }
    std::string looked;
    for (const auto& file : ConfigFile::searchPaths(programDir)) {
        std::error_code ec;
        // With the error code, a path that cannot be examined counts as not found instead of
        // throwing.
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
    // Must name the folder the settings will be kept in, so an empty option falls back to the
    // store's default.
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
        // An accepted output is taken from now on: a trace and a screenshot both named "out" are
        // refused at the screenshot, and so are two script screenshots with one name.
        taken.push_back({file, kind == "trace" ? "the trace" : "another screenshot"});
    }
    return true;
}

// A scene by name, else by its index in the list; -1 when neither.
int findScene(const Engine& engine, const std::string& scene) {
    // Names win over numbers, so a scene named "2" is found before the one at index 2.
    int index = engine.scenes().index(scene);
    if (index >= 0) return index;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // The whole text must be a number within the list: "2x" stops at the x and gives -1, as do an
    // empty text and a number too large for an int.
    if (ec != std::errc{} || end != scene.data() + scene.size() || index < 0 || index >= engine.scenes().count()) return -1;
    return index;
}
}  // namespace

// Members are destroyed from the last to the first: the engine goes before the speaker and screen
// it uses, and those before the window, renderer and mixer they refer to.
struct GameRun::State {
    Options options;
    std::vector<ScriptAction> script;
    std::unique_ptr<Presentation> shown;
    // The engine draws and plays through these, so they outlive it.
    std::unique_ptr<WindowScreen> screen;
    std::unique_ptr<MixerSpeaker> speaker;
    std::unique_ptr<Engine> engine;
    // Game seconds after which the run ends; negative means no limit.
    double limitSeconds = -1;
    // Index of the first script action not yet carried out. It only moves forward, so an action
    // waits for those listed before it.
    std::size_t next = 0;
    std::vector<std::string> screenshots;
    bool screenshotFailed = false;
    Uint64 last = 0;
    // Set by the window's minimising and restoring, while held is set by the caller through hold;
    // either one stops game time.
    bool paused = false;
    bool held = false;

    // With no window the files are skipped and not counted as failures. The queue is emptied in
    // any case, so a failed file is not tried again in the next frame.
    void takeScreenshots(Presentation* from) {
        for (const auto& file : screenshots)
            if (!saveScreenshot(*engine, from, file) && from) screenshotFailed = true;
        screenshots.clear();
    }
};

// The engine over the screen and speaker in setup, with the scenes and assets registered;
// sounds a speaker will play start being made at once. False, with a message, when it cannot start.
bool GameRun::startEngine(State& s, EngineSetup& setup, const std::function<void()>& registerScenes) {
    setup.screen = s.screen.get();
    setup.speaker = s.speaker.get();
    // The setup is copied, not moved, because start may need it for a second engine.
    s.engine = std::make_unique<Engine>(setup);
    if (!s.engine->ok()) {
        std::fprintf(stderr, "blocktower: %s\n", s.engine->error().c_str());
        return false;
    }
    {
        // Registering is game code, which reaches the engine through the context, so the context
        // must be in force for it.
        EnterContext in(s.engine->context());
        registerScenes();
    }
    if (s.speaker) s.engine->assets().makeSoundsAhead();
    return true;
}

GameRun::GameRun() : s_(std::make_unique<State>()) {}
GameRun::~GameRun() {
    // The engine, and with it any sound still being made ahead, ends before the device closes.
    s_->engine.reset();
    if (s_->shown) s_->shown->mixer.beginClose();
}

std::unique_ptr<GameRun> GameRun::start(const Options& options, const std::function<void()>& registerScenes,
                                        int& status) {
    // Every early return below leaves this 2; it becomes 0 only when the run is ready.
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
        s.script = std::move(*parsed);
    }
    std::filesystem::path config = findConfig(options);
    if (!config.empty()) {
        std::string error;
        if (!ConfigFile::load(config, error)) {
            std::fprintf(stderr, "blocktower: %s\n", error.c_str());
            return nullptr;
        }
    }
    // Has to come before the engine is made, as the engine is given the trace file to write.
    if (!outputsAreSafe(options, s.script, config)) return nullptr;

    EngineSetup setup;
    setup.seed = options.seed;
    setup.language = options.lang;
    setup.dataDir = options.dataDir;
    setup.configFile = config;
    setup.traceFile = options.trace;
    setup.headless = options.headless;
    setup.autoplay = options.autoplay;

    // The engine and its sounds come before the renderer, so that the sounds are made on
    // another core while the renderer compiles its shaders.
    if (!options.headless) {
        s.shown = std::make_unique<Presentation>();
        Presentation& shown = *s.shown;
        std::string message;
        // A missing window is no error: the run turns headless and carries on.
        if (!shown.window.create("blocktower", options.width, options.height, message)) {
            std::fprintf(stderr, "blocktower: no window (%s); running headless\n", message.c_str());
            s.shown.reset();
            setup.headless = true;
        } else {
            if (!shown.mixer.open(message)) std::fprintf(stderr, "blocktower: %s; the game goes on muted\n", message.c_str());
            s.screen = std::make_unique<WindowScreen>(shown.window, shown.renderer);
            // If the device did not open, the speaker stays null and the engine plays to nobody.
            if (shown.mixer.isOpen()) s.speaker = std::make_unique<MixerSpeaker>(shown.mixer);
        }
    }
    if (!startEngine(s, setup, registerScenes)) return nullptr;
    if (s.shown) {
        Presentation& shown = *s.shown;
        std::string message;
        // By now the engine holds a screen and a speaker, so a failure here means ending it before
        // them and starting another. registerScenes is then called a second time and must allow
        // for that.
        if (!shown.renderer.init(message)) {
            std::fprintf(stderr, "blocktower: no window (%s); running headless\n", message.c_str());
            // The engine started with a screen and a speaker; it starts again without them.
            s.engine.reset();
            s.speaker.reset();
            s.screen.reset();
            s.shown.reset();
            setup.headless = true;
            if (!startEngine(s, setup, registerScenes)) return nullptr;
        } else {
            shown.shown = true;
            if (!shown.text.open(message)) std::fprintf(stderr, "blocktower: %s; texts are not shown\n", message.c_str());
            shown.renderer.setTextRaster(&shown.text);
        }
    }
    Engine& engine = *s.engine;

    // Can be tested only now, because the list of languages comes from the engine's assets, which
    // registerScenes fills.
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

    // Seconds asked for always count. With neither seconds nor frames given, a headless run gets
    // 60 and a window has no limit. It asks setup, not options, because a failed window may have
    // made the run headless.
    s.limitSeconds = options.seconds ? *options.seconds : (setup.headless && !options.frames ? headlessDefaultSeconds : -1);
    // The state lives on the heap and belongs to the run, so this pointer stays good after start
    // returns.
    State* state = &s;
    engine.onDrawn = [state]() { state->takeScreenshots(state->shown.get()); };
    // Taken after the scene has loaded, so the first frame's length does not include the start-up.
    s.last = SDL_GetPerformanceCounter();
    status = 0;
    return run;
}

// Advances the run by one frame. Over ends the loop; Idle means that nothing ran and the caller
// should wait a little before asking again.
GameRun::Step GameRun::frame() {
    State& s = *s_;
    Engine& engine = *s.engine;
    const Options& options = s.options;
    if (engine.quitRequested() || stopSignal()) return Step::Over;
    if (options.frames && static_cast<long>(engine.frameNumber()) >= *options.frames) return Step::Over;
    // The clock is a sum of many steps; the 1e-9 keeps a tiny rounding gap from costing one more
    // frame.
    if (s.limitSeconds >= 0 && engine.clock() + 1e-9 >= s.limitSeconds) return Step::Over;
    double dt = options.dt.value_or(1.0 / 60);
    if (s.shown) {
        // Events are read while paused too, or the one that restores the window would never
        // arrive.
        for (const auto& w : s.shown->window.pollEvents()) {
            using W = render::WindowEvent::Type;
            if (w.type == W::Quit) engine.requestQuit();
            else if (w.type == W::Minimised) s.paused = true;
            else if (w.type == W::Restored) {
                s.paused = false;
                s.screen->drawNextFrame();
            } else if (w.type == W::Exposed) s.screen->drawNextFrame();
            else if (w.type != W::Resized) engine.input().push(fromWindow(w));
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // A given step makes a window's frames the same in every run (pictures to compare).
        if (!options.dt) dt = static_cast<double>(now - s.last) / static_cast<double>(SDL_GetPerformanceFrequency());
        // Updated before the idle return, so a long pause is not counted: the first frame
        // afterwards measures only from the last idle call.
        s.last = now;
        if (s.paused || s.held) return Step::Idle;  // game time stands still while minimised or held
    }
    // The clock value this frame will reach, clamped as in runFrame. From 0.49 with a step of 1/60
    // it is about 0.507, so an action set for 0.5 is carried out now.
    double frameClock = engine.clock() + clampedFrameSeconds(dt);
    bool quitAfter = false;
    for (; s.next < s.script.size() && s.script[s.next].at <= frameClock + 1e-9; ++s.next) {
        const ScriptAction& a = s.script[s.next];
        using K = ScriptAction::Kind;
        // A dump shows the world as the previous frame left it, since the engine has not run yet;
        // a screenshot is only queued here and shows the coming drawing.
        if (a.kind == K::Dump) dump(engine, a.name);
        else if (a.kind == K::Screenshot) s.screenshots.push_back(a.name);
        else if (a.kind == K::Quit) quitAfter = true;
        else if (a.kind == K::Tap) {
            // Press and release at the same point are queued together, so a tap begins and ends
            // within one frame.
            InputEvent down{InputEvent::Type::PointerDown, 0, a.x, a.y, {}, 0};
            InputEvent up = down;
            up.type = InputEvent::Type::PointerUp;
            engine.input().push(down);
            engine.input().push(up);
        } else {
            engine.input().push(toInput(a));
        }
    }
    if (s.screen && !s.screenshots.empty()) s.screen->drawNextFrame();  // read from a fresh drawing
    engine.runFrame(dt);
    // No window means no picture: this logs each queued screenshot as skipped and empties the
    // queue.
    if (!s.shown) s.takeScreenshots(nullptr);
    // Only a new drawing is swapped in; after a frame that drew nothing the window holds its
    // picture until the refresh.
    if (s.shown) s.screen->drewLastFrame() ? s.shown->window.swap() : s.shown->window.holdUntilRefresh();
    if (quitAfter) {
        engine.services().emit("quit", {});
        return Step::Over;
    }
    return Step::Go;
}

const Engine& GameRun::engine() const { return *s_->engine; }
double GameRun::clock() const { return s_->engine->clock(); }
long GameRun::frames() const { return static_cast<long>(s_->engine->frameNumber()); }
bool GameRun::drewLastFrame() const { return s_->screen && s_->screen->drewLastFrame(); }

// Letting go asks for a new drawing, but only when the run really was held; a headless run has no
// screen to ask.
void GameRun::hold(bool held) {
    if (s_->held && !held && s_->screen) s_->screen->drawNextFrame();
    s_->held = held;
}

void GameRun::flushTrace() { s_->engine->services().trace().flush(); }

int GameRun::finish() {
    State& s = *s_;
    if (!s.options.screenshot.empty() && !stopSignal()) {
        // Drawing again does not call onDrawn, so the screenshot is queued and taken by hand
        // below.
        s.engine->drawAgain();
        s.screenshots.push_back(s.options.screenshot);
        s.takeScreenshots(s.shown.get());
    }
    Trace& trace = s.engine->services().trace();
    // Closed before asking for failures, because the last writes may fail only when the file is
    // closed.
    trace.close();
    // Output that did not reach the disk is a failed run; the message is already on stderr.
    return trace.failure().empty() && !s.screenshotFailed ? 0 : 1;
}

// Gives the exit status: 2 when the run could not start, 1 when the trace or a screenshot could
// not be written, else 0.
int runGame(const Options& options, const std::function<void()>& registerScenes) {
    catchStopSignals();
    ignoreRefusedWriteSignals();
    // Must be set before start opens the window, as SDL looks at this hint when it initialises.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the frame loop answers them itself

    int status = 0;
    auto run = GameRun::start(options, registerScenes, status);
    if (!run) return status;
    // An idle step sleeps 50 ms, so a minimised or held game looks for events at most 20 times a
    // second instead of spinning.
    for (auto step = run->frame(); step != GameRun::Step::Over; step = run->frame())
        if (step == GameRun::Step::Idle) SDL_Delay(50);
    return run->finish();
}

}  // namespace bt::engine

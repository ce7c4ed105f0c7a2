#include "engine/core/runner.h"

#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/render/window.h"
#include "platform/rendering.h"
#include "platform/transforms.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bt::engine {

namespace {
constexpr double headlessDefaultSeconds = 60;  // a headless run without bounds still ends

struct Presentation {
    render::Window window;
    render::TextRaster text;
    render::Renderer renderer;
    audio::Mixer mixer;
    bool shown = false;
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

void dump(Engine& e, const std::string& name) {
    ObjectRef r = e.world().findByName(name);
    const Object* o = e.world().get(r);
    if (!o) {
        e.log("script: no object \"" + name + "\" to dump");
        return;
    }
    Vec3 p = position(r);
    Quat q = rotation(r);
    Trace::Event ev;
    ev.str("object", name).vec("position", {p.x, p.y, p.z}).vec("rotation", {q.x, q.y, q.z, q.w});
    if (o->mesh) ev.vec("colour", {o->mesh->colour.r, o->mesh->colour.g, o->mesh->colour.b, o->mesh->colour.a});
    ev.boolean("active", e.world().activeInScene(r));
    e.emit("dump", ev);
}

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
        e.log("screenshot \"" + file + "\" skipped: there is no window to take it from");
        return false;
    }
    if (!render::writePng(p->window.readPixels(), file)) {
        e.log("could not write the screenshot \"" + file + "\"");
        return false;
    }
    return true;
}
}  // namespace

struct GameRun::State {
    Options options;
    std::vector<ScriptAction> script;
    std::unique_ptr<Presentation> shown;
    std::unique_ptr<Engine> engine;
    bool headless = false;
    double limitSeconds = -1;
    std::size_t next = 0;
    std::vector<std::string> screenshots;
    Uint64 last = 0;
    bool paused = false;
};

GameRun::GameRun() : s_(std::make_unique<State>()) {}
GameRun::~GameRun() = default;

std::unique_ptr<GameRun> GameRun::start(const Options& options, const std::function<void()>& registerScenes,
                                        int& status) {
    status = 2;
    std::unique_ptr<GameRun> run(new GameRun);
    State& s = *run->s_;
    s.options = options;
    if (!options.script.empty()) {
        std::string text, error;
        if (!readFile(options.script, text)) {
            std::fprintf(stderr, "blocktower: cannot read the script \"%s\"\n", options.script.c_str());
            return nullptr;
        }
        auto parsed = parseScript(text, error);
        if (!parsed) {
            std::fprintf(stderr, "blocktower: %s: %s\n", options.script.c_str(), error.c_str());
            return nullptr;
        }
        s.script = std::move(*parsed);
    }

    EngineSetup setup;
    setup.seed = options.seed;
    setup.language = options.lang;
    setup.dataDir = options.dataDir;
    setup.configFile = options.config;
    setup.traceFile = options.trace;
    setup.headless = options.headless;
    setup.autoplay = options.autoplay;

    if (!options.headless) {
        s.shown = std::make_unique<Presentation>();
        Presentation& shown = *s.shown;
        std::string message;
        if (!shown.window.create("blocktower", 1280, 720, message) || !shown.renderer.init(message)) {
            std::fprintf(stderr, "blocktower: no window (%s); running headless\n", message.c_str());
            s.shown.reset();
            setup.headless = true;
        } else {
            shown.shown = true;
            if (!shown.text.open(message)) std::fprintf(stderr, "blocktower: %s; texts are not shown\n", message.c_str());
            shown.renderer.setTextRaster(&shown.text);
            if (!shown.mixer.open(message)) std::fprintf(stderr, "blocktower: %s; the game goes on muted\n", message.c_str());
        }
    }

    s.engine = std::make_unique<Engine>(setup);
    Engine& engine = *s.engine;
    if (!engine.ok()) {
        std::fprintf(stderr, "blocktower: %s\n", engine.error().c_str());
        return nullptr;
    }
    if (s.shown) engine.attach(&s.shown->window, &s.shown->renderer, &s.shown->mixer);
    registerScenes();

    int first = 0;
    if (!options.scene.empty()) {
        first = engine.sceneIndex(options.scene);
        if (first < 0) {
            const char* end = options.scene.data() + options.scene.size();
            auto [last, ec] = std::from_chars(options.scene.data(), end, first);
            if (ec != std::errc{} || last != end) first = -1;
        }
        if (first < 0 || first >= engine.sceneCount()) {
            std::fprintf(stderr, "blocktower: no scene \"%s\"\n", options.scene.c_str());
            return nullptr;
        }
    }
    engine.loadNow(first);

    s.headless = setup.headless;
    s.limitSeconds = options.seconds ? *options.seconds : (s.headless && !options.frames ? headlessDefaultSeconds : -1);
    State* state = &s;
    engine.onDrawn = [state]() {
        for (const auto& file : state->screenshots) saveScreenshot(*state->engine, state->shown.get(), file);
        state->screenshots.clear();
    };
    s.last = SDL_GetPerformanceCounter();
    status = 0;
    return run;
}

GameRun::Step GameRun::frame() {
    State& s = *s_;
    Engine& engine = *s.engine;
    const Options& options = s.options;
    if (engine.quitRequested()) return Step::Over;
    if (options.frames && static_cast<long>(engine.frameNumber()) >= *options.frames) return Step::Over;
    if (s.limitSeconds >= 0 && engine.clock() + 1e-9 >= s.limitSeconds) return Step::Over;
    double dt = options.dt;
    if (s.shown) {
        for (const auto& w : s.shown->window.pollEvents()) {
            using W = render::WindowEvent::Type;
            if (w.type == W::Quit) engine.requestQuit();
            else if (w.type == W::Minimised) s.paused = true;
            else if (w.type == W::Restored) s.paused = false;
            else if (w.type != W::Resized) engine.pushInput(fromWindow(w));
        }
        Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - s.last) / static_cast<double>(SDL_GetPerformanceFrequency());
        s.last = now;
        if (s.paused) return Step::Idle;  // game time stands still while minimised
    }
    double frameClock = engine.clock() + (dt > 0.1 ? 0.1 : dt);
    bool quitAfter = false;
    for (; s.next < s.script.size() && s.script[s.next].at <= frameClock + 1e-9; ++s.next) {
        const ScriptAction& a = s.script[s.next];
        using K = ScriptAction::Kind;
        if (a.kind == K::Dump) dump(engine, a.name);
        else if (a.kind == K::Screenshot) s.screenshots.push_back(a.name);
        else if (a.kind == K::Quit) quitAfter = true;
        else if (a.kind == K::Tap) {
            InputEvent down{InputEvent::Type::PointerDown, 0, a.x, a.y, {}, 0};
            InputEvent up = down;
            up.type = InputEvent::Type::PointerUp;
            engine.pushInput(down);
            engine.pushInput(up);
        } else {
            engine.pushInput(toInput(a));
        }
    }
    engine.runFrame(dt);
    if (!s.screenshots.empty() && !s.shown) {
        for (const auto& file : s.screenshots) saveScreenshot(engine, nullptr, file);
        s.screenshots.clear();
    }
    if (s.shown) s.shown->window.swap();
    if (quitAfter) {
        engine.emit("quit", {});
        return Step::Over;
    }
    return Step::Go;
}

void GameRun::flushTrace() { s_->engine->trace().flush(); }

int GameRun::finish() {
    State& s = *s_;
    if (!s.options.screenshot.empty()) {
        s.engine->drawAgain();
        saveScreenshot(*s.engine, s.shown.get(), s.options.screenshot);
    }
    return 0;
}

int runGame(const Options& options, const std::function<void()>& registerScenes) {
    int status = 0;
    auto run = GameRun::start(options, registerScenes, status);
    if (!run) return status;
    for (auto step = run->frame(); step != GameRun::Step::Over; step = run->frame())
        if (step == GameRun::Step::Idle) SDL_Delay(50);
    return run->finish();
}

}  // namespace bt::engine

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

int runGame(const Options& options, const std::function<void()>& registerScenes) {
    std::vector<ScriptAction> script;
    if (!options.script.empty()) {
        std::string text, error;
        if (!readFile(options.script, text)) {
            std::fprintf(stderr, "blocktower: cannot read the script \"%s\"\n", options.script.c_str());
            return 2;
        }
        auto parsed = parseScript(text, error);
        if (!parsed) {
            std::fprintf(stderr, "blocktower: %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
        script = std::move(*parsed);
    }

    EngineSetup setup;
    setup.seed = options.seed;
    setup.language = options.lang;
    setup.dataDir = options.dataDir;
    setup.configFile = options.config;
    setup.traceFile = options.trace;
    setup.headless = options.headless;
    setup.autoplay = options.autoplay;

    std::unique_ptr<Presentation> shown;
    if (!options.headless) {
        shown = std::make_unique<Presentation>();
        std::string message;
        if (!shown->window.create("blocktower", options.width, options.height, message) || !shown->renderer.init(message)) {
            std::fprintf(stderr, "blocktower: no window (%s); running headless\n", message.c_str());
            shown.reset();
            setup.headless = true;
        } else {
            shown->shown = true;
            if (!shown->text.open(message)) std::fprintf(stderr, "blocktower: %s; texts are not shown\n", message.c_str());
            shown->renderer.setTextRaster(&shown->text);
            if (!shown->mixer.open(message)) std::fprintf(stderr, "blocktower: %s; the game goes on muted\n", message.c_str());
        }
    }

    Engine engine(setup);
    if (!engine.ok()) {
        std::fprintf(stderr, "blocktower: %s\n", engine.error().c_str());
        return 2;
    }
    if (shown) engine.attach(&shown->window, &shown->renderer, &shown->mixer);
    registerScenes();

    int first = 0;
    if (!options.scene.empty()) {
        first = engine.sceneIndex(options.scene);
        if (first < 0 && options.scene.find_first_not_of("0123456789") == std::string::npos) first = std::stoi(options.scene);
        if (first < 0 || first >= engine.sceneCount()) {
            std::fprintf(stderr, "blocktower: no scene \"%s\"\n", options.scene.c_str());
            return 2;
        }
    }
    engine.loadNow(first);

    bool headless = setup.headless;
    double limitSeconds = options.seconds ? *options.seconds : (headless && !options.frames ? headlessDefaultSeconds : -1);
    std::size_t next = 0;
    std::vector<std::string> screenshots;
    engine.onDrawn = [&]() {
        for (const auto& file : screenshots) saveScreenshot(engine, shown.get(), file);
        screenshots.clear();
    };

    Uint64 last = SDL_GetPerformanceCounter();
    bool paused = false;
    while (!engine.quitRequested()) {
        if (options.frames && static_cast<long>(engine.frameNumber()) >= *options.frames) break;
        if (limitSeconds >= 0 && engine.clock() + 1e-9 >= limitSeconds) break;
        double dt = options.dt;
        if (shown) {
            for (const auto& w : shown->window.pollEvents()) {
                using W = render::WindowEvent::Type;
                if (w.type == W::Quit) engine.requestQuit();
                else if (w.type == W::Minimised) paused = true;
                else if (w.type == W::Restored) paused = false;
                else if (w.type != W::Resized) engine.pushInput(fromWindow(w));
            }
            Uint64 now = SDL_GetPerformanceCounter();
            dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            last = now;
            if (paused) {
                SDL_Delay(50);  // game time stands still while minimised
                continue;
            }
        }
        double frameClock = engine.clock() + (dt > 0.1 ? 0.1 : dt);
        bool quitAfter = false;
        for (; next < script.size() && script[next].at <= frameClock + 1e-9; ++next) {
            const ScriptAction& a = script[next];
            using K = ScriptAction::Kind;
            if (a.kind == K::Dump) dump(engine, a.name);
            else if (a.kind == K::Screenshot) screenshots.push_back(a.name);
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
        if (!screenshots.empty() && !shown) {
            for (const auto& file : screenshots) saveScreenshot(engine, nullptr, file);
            screenshots.clear();
        }
        if (shown) shown->window.swap();
        if (quitAfter) {
            engine.emit("quit", {});
            break;
        }
    }
    if (!options.screenshot.empty()) {
        engine.drawAgain();
        saveScreenshot(engine, shown.get(), options.screenshot);
    }
    return 0;
}

}  // namespace bt::engine

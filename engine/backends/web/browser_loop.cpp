#include "engine/backends/web/browser_loop.h"

#include "engine/backends/sdl/backend.h"
#include "engine/backends/web/browser_storage.h"
#include "engine/core/loop/engine.h"
#include "engine/core/runner/runner.h"
#include "engine/core/layout/screen_layout.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <SDL.h>

#include <memory>

namespace bt::web {

using engine::Backend;
using engine::GameRun;
using engine::Options;
using engine::SceneList;

namespace {

// The browser calls back with no C++ frame of ours below it, so the run lives here.
std::unique_ptr<GameRun> running;
bool drawnOnce = false;
int sceneShown = -1;

// The page learns how far the game has got, so whoever waits on it can wait on the game's
// own clock rather than on the wall's, and which frames were drawn, whose pace tells it
// whether the browser keeps up with the canvas' pixels.
EM_JS(void, tellPageFrameDone, (long frames, double clock, int drew), {
    if (Module.frameDone) Module.frameDone(frames, clock, drew != 0);
});

// The page keeps the screen awake in a match, not in a menu: it knows them by name.
EM_JS(void, tellPageScene, (int index, const char* name), {
    if (Module.sceneEntered) Module.sceneEntered(index, UTF8ToString(name));
});

EM_JS(void, tellPageEnded, (int status), {
    if (Module.gameEnded) Module.gameEnded(status);
});

void tellSceneIfNew() {
    if (!running) return;
    const SceneList& scenes = running->engine().scenes();
    const int scene = scenes.current();
    if (scene == sceneShown || scene < 0) return;
    sceneShown = scene;
    tellPageScene(scene, scenes.name(scene).c_str());
}

void browserFrame() {
    if (!running) return;
    const GameRun::Step step = running->frame();
    running->flushTrace();
    if (!drawnOnce) {
        drawnOnce = true;
        EM_ASM({ if (Module.firstFrame) Module.firstFrame(); });
    }
    tellPageFrameDone(running->frames(), running->clock(), running->drewLastFrame() ? 1 : 0);
    tellSceneIfNew();
    if (step != GameRun::Step::Over) return;
    const int status = running->finish();
    running.reset();
    emscripten_cancel_main_loop();
    tellPageEnded(status);
}

// The process ends at once, as a phone app's does: no more frames, the page is told
// gameEnded(status), and control goes back to the browser without unwinding the game.
[[noreturn]] void endBrowserProcess(int status) {
    emscripten_cancel_main_loop();
    tellPageEnded(status);
    emscripten_unwind_to_js_event_loop();
}

}  // namespace

int runInBrowser(const Options& options, const std::function<void()>& registerScenes) {
    int status = 0;
    Backend backend = sdl::backend();
    backend.settingsDisk = &browserStorage();
    backend.endProcess = endBrowserProcess;
    running = GameRun::start(options, registerScenes, backend, status);
    if (!running) {
        tellPageEnded(status);
        return status;
    }
    // 0: at the display's own rate; the last argument ends main() here without unwinding it.
    emscripten_set_main_loop(browserFrame, 0, 1);
    return 0;
}

}  // namespace bt::web

// The phone's back button, which the page hears as a step back in its history: the same
// key a phone's own back button sends, so the window turns it into the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void bt_back_button(int down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
}

// The edges of the screen a notch, rounded corners or a gesture bar cover, as fractions
// of the canvas' width (left, right) and height (top, bottom): the page reads them from
// the browser's safe-area insets, and the interface keeps its edge widgets inside them.
extern "C" EMSCRIPTEN_KEEPALIVE void bt_set_safe_area(float left, float top, float right, float bottom) {
    bt::engine::ScreenLayout::setSafeInsets({left, top, right, bottom});
}

// The page holds the game while nobody can see it (hidden, or upright behind the picture
// asking to turn the phone) and lets it go where it was.
extern "C" EMSCRIPTEN_KEEPALIVE void bt_hold(int held) {
    if (bt::web::running) bt::web::running->hold(held != 0);
}

/*
 * Opens an SDL window with an OpenGL context, turns SDL's event queue into plain WindowEvents,
 * paces frames and reads the drawn picture back. create() has to succeed first: window_ is null
 * until then, and polling, swapping, holding and reading pixels do nothing or return empty. Mouse
 * and finger positions are both brought to drawable pixels, the unit size() reports. fingers_
 * keeps finger slots from one pollEvents() to the next, and lastShown_ keeps the time each hold
 * measures from.
 */
#include "engine/render/window.h"

#include "engine/render/frame_pacing.h"
#include "engine/render/gl.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace bt::render {

namespace {

// Keeps finger pointers clear of the mouse's 0: slot 0 becomes pointer 1000, slot 1 becomes 1001.
constexpr int fingerPointerBase = 1000;

// SDL reads these attributes when the window and context are created and keeps them until they are
// set again. requestEs() sets the same three, so neither request leaves anything of the other
// behind.
void requestCore() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
}

void requestEs() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

// An empty result means the game has no use for the key, and pollEvents() drops it. Letter and
// digit keycodes equal their ASCII codes, so the cast yields "a" or "7"; letters stay lower case
// even with shift held.
std::string keyName(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_AC_BACK) return "escape";
    SDL_Keycode code = key.sym;
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>(code));
    switch (code) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return "escape";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        // On most layouts '+' shares the '=' key.
        case SDLK_PLUS: case SDLK_EQUALS: case SDLK_KP_PLUS: return "plus";
        case SDLK_MINUS: case SDLK_KP_MINUS: return "minus";
        case SDLK_SPACE: return "space";
        case SDLK_RETURN: case SDLK_KP_ENTER: return "enter";
        default: return "";
    }
}

// Fills in what an event doesn't use, so a Quit needs only its type. Resized puts the new size in
// x and y.
WindowEvent event(WindowEvent::Type type, int pointer = 0, float x = 0, float y = 0, std::string key = {}) {
    return WindowEvent{type, pointer, x, y, std::move(key)};
}

}  // namespace

// The context goes before the window it belongs to. A failed create() leaves both pointers null
// after shutting video down itself, so the subsystem is quit once for each time it was started.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::create(const std::string& title, int width, int height, std::string& message) {
    if (window_) {
        message = "the window is already open";
        return false;
    }
    // Phones' back button must reach the game as a key, not close the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        message = std::string("no display: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    std::string failures;
    // Desktop OpenGL is tried first, then ES. The window is made anew for each attempt because the
    // attributes count only at its creation. The reasons for both failures are joined, as in
    // "OpenGL 3.3: ...; OpenGL ES 3.0: ...".
    for (bool es : {false, true}) {
        es ? requestEs() : requestCore();
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) {
            failures += std::string(failures.empty() ? "" : "; ") + SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        failures += std::string(failures.empty() ? "" : "; ") + (es ? "OpenGL ES 3.0: " : "OpenGL 3.3: ") +
                    SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // Both ways of failing in the loop leave window_ null, so only the video subsystem is left to
    // undo.
    if (!context_) {
        message = "cannot open a window with OpenGL 3.3 or OpenGL ES 3.0: " + failures;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The result is ignored: if the driver refuses vsync, holdUntilRefresh() does the waiting.
    SDL_GL_SetSwapInterval(1);
    // Loading the functions needs a current context, which SDL_GL_CreateContext has just made.
    if (!gl::load(message)) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

WindowEvent Window::mouseEvent(WindowEvent::Type type, int x, int y) const {
    // Mouse positions come in screen units, which high-density screens pack more pixels into.
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // An 800-unit-wide window with 1600 drawable pixels gives a scale of 2, so a click at x = 100
    // is reported at 200. A zero size falls back to 1 instead of dividing by zero.
    const float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f;
    const float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.f;
    return event(type, 0, static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

// Gives a finger the lowest free slot and keeps it there while it touches. With A in slot 0 and B
// in slot 1, lifting A empties slot 0; the next finger takes it and B stays at 1. The list never
// shrinks, since erasing an entry would renumber the fingers after it. Without claim an unknown
// finger gets -1.
int Window::fingerSlot(std::int64_t finger, bool claim) {
    auto held = std::find(fingers_.begin(), fingers_.end(), finger);
    if (held != fingers_.end()) return static_cast<int>(held - fingers_.begin());
    if (!claim) return -1;
    auto free = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), std::nullopt);
    *free = finger;
    return static_cast<int>(free - fingers_.begin());
}

void Window::toggleFullScreen() {
    // The mask shares a bit with SDL's exclusive full screen, so either kind counts as full and is
    // switched back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<WindowEvent> Window::pollEvents() {
    std::vector<WindowEvent> events;
    if (!window_) return events;
    using T = WindowEvent::Type;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.push_back(event(T::Quit));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as fingers; the copies SDL makes for the mouse are dropped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                events.push_back(
                    mouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on whether or not a button is held.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back(mouseEvent(T::PointerMove, e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // The reverse of the check for the mouse: fingers that SDL makes up from mouse
                // input are dropped, or one click would arrive twice.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Only a touch-down may claim a slot. A move or lift of a finger whose touch-down
                // was not seen gets -1 and is ignored.
                const int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                // SDL gives finger positions as fractions of the window, so 0.5 across 1080
                // drawable pixels is 540.
                int w = 0, h = 0;
                size(w, h);
                const T type = e.type == SDL_FINGERDOWN ? T::PointerDown
                               : e.type == SDL_FINGERUP ? T::PointerUp
                                                        : T::PointerMove;
                events.push_back(event(type, fingerPointerBase + slot, e.tfinger.x * static_cast<float>(w),
                                  e.tfinger.y * static_cast<float>(h)));
                // Freed only after the event is built, so PointerUp carries the same pointer
                // number as its PointerDown.
                if (e.type == SDL_FINGERUP) fingers_[static_cast<std::size_t>(slot)].reset();
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                // Both press and release of F11 end here; otherwise the game would see a release
                // without a press.
                if (e.key.keysym.sym == SDLK_F11) {
                    if (e.type == SDL_KEYDOWN) toggleFullScreen();
                    break;
                }
                std::string name = keyName(e.key.keysym);
                if (name.empty()) break;
                events.push_back(event(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, 0, 0, 0, std::move(name)));
                break;
            }
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED comes for resizes by the user and by the program alike. The size is
                // asked for again because the event carries screen units, not drawable pixels.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    size(w, h);
                    events.push_back(event(T::Resized, 0, static_cast<float>(w), static_cast<float>(h)));
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    events.push_back(event(T::Minimised));
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN ||
                           e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    events.push_back(event(T::Restored));
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    events.push_back(event(T::Exposed));
                }
                break;
            // Several SDL events map to Minimised and to Restored, so a listener must cope with
            // the same one arriving twice in a row.
            case SDL_APP_WILLENTERBACKGROUND:
                events.push_back(event(T::Minimised));
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                events.push_back(event(T::Restored));
                break;
            default:
                break;
        }
    }
    return events;
}

// The hold comes after the swap, so time the driver spent blocking on vsync already counts as
// elapsed and is not slept again.
void Window::swap() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    holdUntilRefresh();
}

void Window::holdUntilRefresh() {
    if (!window_) return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A negative elapsed time marks the first frame, which has no earlier one to measure from.
    const double elapsed = lastShown_ ? static_cast<double>(now - lastShown_) / frequency : -1;
    const double wait = frameWait(elapsed, refreshPeriod(hz));
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // After a sleep the mark moves on by exactly one period, not to the present, so a sleep that
    // overran by 1 ms shortens the next wait instead of adding up. When there was nothing to wait
    // for, the mark restarts from now and later frames are not rushed to catch up.
    lastShown_ = wait > 0 ? lastShown_ + static_cast<Uint64>(refreshPeriod(hz) * frequency) : now;
}

void Window::size(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

// Reads the back buffer, whose contents are undefined after a swap. Framebuffer 0 stays bound and
// the pack alignment stays 1 afterwards.
Bitmap Window::readPixels() const {
    Bitmap picture;
    int w = 0, h = 0;
    size(w, h);
    if (w <= 0 || h <= 0) return picture;
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(h));
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.width = w;
    picture.height = h;
    picture.rgba.resize(bottomUp.size());
    // OpenGL returns the bottom row first, so the rows are turned over: of 3 rows, picture row 0
    // comes from row 2.
    for (int y = 0; y < h; ++y) {
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes, rowBytes,
                    picture.rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    // The screen shows no transparency, whatever alpha the drawing left behind.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

}  // namespace bt::render

// SDL's events as the game's plain window events: mouse and fingers as pointers in drawable
// pixels, keys by the game's names, and the window's changes of size and visibility.
#include "engine/backends/sdl/window.h"

#include <SDL.h>

#include <algorithm>

namespace bt::sdl {

namespace {

constexpr int fingerPointerBase = 1000;

// Gives the game's name for a key, or an empty string for a key it has no name for, which
// pollEvents() then drops. SDL's codes for letters and digits are their ASCII values, so SDLK_a,
// 97, becomes "a" by a plain cast.
std::string keyName(const SDL_Keysym& key) {
    // The scancode alone decides here, whatever key code the event carries.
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

WindowEvent event(WindowEvent::Type type, int pointer = 0, float x = 0, float y = 0, std::string key = {}) {
    return WindowEvent{type, pointer, x, y, std::move(key)};
}

}  // namespace

// Scales a mouse position to drawable pixels, as pointer 0. In a window 800 units wide with a
// drawable 1600 pixels wide, sx is 2 and x = 100 becomes 200.
WindowEvent Window::mouseEvent(WindowEvent::Type type, int x, int y) const {
    // Mouse positions come in screen units, which high-density screens pack more pixels into.
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // A window reporting no size leaves the position unscaled instead of dividing by zero.
    const float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f;
    const float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.f;
    return event(type, 0, static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

// Finds the slot a finger holds, or with claim set gives it the lowest free one; -1 means an
// unknown finger that may not claim. If fingers A and B hold slots 0 and 1 and A lifts, the next
// finger takes slot 0 while B keeps 1. The list therefore grows only when every slot is held.
int Window::fingerSlot(std::int64_t finger, bool claim) {
    auto held = std::find(fingers_.begin(), fingers_.end(), finger);
    if (held != fingers_.end()) return static_cast<int>(held - fingers_.begin());
    if (!claim) return -1;
    auto free = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    // Growing the vector may move its contents, so the iterator is taken anew from insert().
    if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), std::nullopt);
    *free = finger;
    return static_cast<int>(free - fingers_.begin());
}

void Window::toggleFullScreen() {
    // This SDL flag includes the bit of ordinary full screen, so a window in either kind of full
    // screen goes back to windowed.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Empties SDL's queue and returns the translated events in order of arrival. Without a window it
// returns before polling and leaves the queue alone.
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
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back(mouseEvent(T::PointerMove, e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // SDL can mirror the mouse as a touch under this id; those events already arrive
                // as mouse events and would count twice.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                const int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                // A move or lift of a finger whose press was not seen here has no slot and is
                // dropped, so the game gets no PointerUp without its PointerDown.
                if (slot < 0) break;
                int w = 0, h = 0;
                size(w, h);
                const T type = e.type == SDL_FINGERDOWN ? T::PointerDown
                               : e.type == SDL_FINGERUP ? T::PointerUp
                                                        : T::PointerMove;
                // SDL gives finger positions as fractions of the window: 0.5 across a drawable
                // 1600 pixels wide is x = 800.
                events.push_back(event(type, fingerPointerBase + slot, e.tfinger.x * static_cast<float>(w),
                                  e.tfinger.y * static_cast<float>(h)));
                // The slot is emptied, not erased: erasing would shift the later ones and renumber
                // fingers still on the screen.
                if (e.type == SDL_FINGERUP) fingers_[static_cast<std::size_t>(slot)].reset();
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {
                    // Only the press toggles, but the release is swallowed as well, so the game
                    // sees neither half.
                    if (e.type == SDL_KEYDOWN) toggleFullScreen();
                    break;
                }
                std::string name = keyName(e.key.keysym);
                if (name.empty()) break;
                events.push_back(event(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, 0, 0, 0, std::move(name)));
                break;
            }
            case SDL_WINDOWEVENT:
                // SDL sends this for changes made by the user and by the program alike. The size
                // is asked for again because the event carries screen units, not drawable pixels.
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
            // These can come in addition to the window events above, so a receiver must expect
            // Minimised or Restored twice in a row.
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

}  // namespace bt::sdl

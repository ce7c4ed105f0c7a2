/*
 * Opens the SDL window with its OpenGL context, paces frames to the display and reads the drawn
 * picture back. create() has to succeed first: until then window_ and context_ are null and the
 * other methods return early or report nothing. swap() shows a frame and ends in
 * holdUntilRefresh(), which can also be called alone for an unchanged frame; both advance
 * lastShown_, the time from which the next wait is measured.
 */
#include "engine/backends/sdl/window.h"

#include "engine/render/frame_pacing.h"
#include "engine/render/gl.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace bt::sdl {

namespace gl = render::gl;
using render::frameWait;
using render::refreshPeriod;

namespace {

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

#ifdef __EMSCRIPTEN__
// A browser gives its own name for the renderer and tells the graphics card's only through
// this extension; where it will not, its own name stands.
EM_JS(void, browserRendererName, (char* out, int size), {
    var gl = typeof GLctx !== "undefined" && GLctx ? GLctx : Module.ctx;
    var name = "";
    if (gl) {
        var info = gl.getExtension("WEBGL_debug_renderer_info");
        name = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "";
    }
    stringToUTF8(String(name), out, size);
});
#endif

}  // namespace

// The context goes before the window it draws to. The video subsystem is given back only with a
// window, because create() already gives it back on the paths that fail after starting it.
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
    // Desktop OpenGL is tried first, then ES. SDL reads these attributes when it creates the
    // window, so each attempt sets them beforehand and makes a window of its own.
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
        // This window was made for the refused profile. Clearing the pointer also keeps isOpen()
        // false if the second attempt fails too.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // No window is left at this point, so quitting the subsystem here balances the
    // SDL_InitSubSystem above and the destructor will not do it again.
    if (!context_) {
        message = "cannot open a window with OpenGL 3.3 or OpenGL ES 3.0: " + failures;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    // Loading needs the context that SDL_GL_CreateContext has just made current. On failure
    // everything is undone and both pointers cleared, so create() may be called again.
    if (!gl::load(SDL_GL_GetProcAddress, message)) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

void Window::swap() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    holdUntilRefresh();
}

void Window::holdUntilRefresh() {
    if (!window_) return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Stays 0 when the display or its mode cannot be read; SDL also reports 0 for an unspecified
    // rate.
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A negative time tells frameWait that no frame has been shown yet.
    const double elapsed = lastShown_ ? static_cast<double>(now - lastShown_) / frequency : -1;
    const double wait = frameWait(elapsed, refreshPeriod(hz));
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // After a sleep the mark moves on by one period rather than to the present time, so
    // oversleeping does not add up from frame to frame. With a period of 1/60 s and a counter of
    // 10,000,000 ticks per second it moves 166,666 ticks, the fraction being cut off. Without a
    // sleep it restarts from now.
    lastShown_ = wait > 0 ? lastShown_ + static_cast<Uint64>(refreshPeriod(hz) * frequency) : now;
}

void Window::size(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

std::string Window::rendererName() const {
    if (!context_) return {};
#ifdef __EMSCRIPTEN__
    std::array<char, 256> name{};
    browserRendererName(name.data(), static_cast<int>(name.size()));
    return name.data();
#else
    // The driver may answer null, from which a std::string must not be built.
    const auto* name = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    return name ? name : "";
#endif
}

Bitmap Window::readPixels() const {
    Bitmap picture;
    int w = 0, h = 0;
    size(w, h);
    if (w <= 0 || h <= 0) return picture;
    const auto rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(h));
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without gaps, as bottomUp is sized. An alignment of 8 would pad a row 3
    // pixels wide from 12 bytes to 16 and write past the end. This setting and the framebuffer
    // binding stay in force afterwards.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.width = w;
    picture.height = h;
    picture.rgba.resize(bottomUp.size());
    // OpenGL delivers the bottom row first, so the rows are turned over: with h = 3, row 0 of the
    // picture comes from row 2 of bottomUp.
    for (int y = 0; y < h; ++y) {
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes, rowBytes,
                    picture.rgba.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    // The screen shows no transparency, whatever alpha the drawing left behind.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

}  // namespace bt::sdl

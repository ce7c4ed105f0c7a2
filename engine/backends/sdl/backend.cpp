/*
 * Opens a window, its renderer and the mixer behind the engine's device interface, and turns
 * window events into game input. The engine gets a backend whose openWindow yields a device, or
 * null when no window can be made. On that device open comes first, since it creates the screen
 * that the drawing calls use, and startDrawing then readies the renderer. Losing the window or the
 * renderer is reported as failure, while losing sound or the font costs only that part.
 */
#include "engine/backends/sdl/backend.h"

#include "engine/backends/sdl/mixer.h"
#include "engine/backends/sdl/mixer_speaker.h"
#include "engine/backends/sdl/window.h"
#include "engine/backends/sdl/window_screen.h"
#include "engine/render/antialias.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"

#include <SDL.h>

#include <cstdio>

namespace bt::sdl {

namespace {

using engine::InputEvent;

// Whatever is not matched falls through to KeyUp, so poll must take out window events such as Quit
// or Resized before calling this.
InputEvent toInput(const WindowEvent& w) {
    using W = WindowEvent::Type;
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

void tellHeadless(const std::string& message) {
    std::fprintf(stderr, "blocktower: no window (%s); running headless\n", message.c_str());
}

// The mixer comes first so that it goes last: its device drains while the window closes.
class WindowDevice final : public engine::Device {
public:
    // Opens the window and the mixer; false, told on stderr, without a window.
    bool open(const engine::Options& options) {
        std::string message;
        if (!window_.create("blocktower", options.width, options.height, message)) {
            tellHeadless(message);
            return false;
        }
        antialias_ = options.antialias;
        if (!mixer_.open(message)) std::fprintf(stderr, "blocktower: %s; the game goes on muted\n", message.c_str());
        screen_ = std::make_unique<WindowScreen>(window_, renderer_);
        // With no sound device speaker_ stays null, and speaker() hands that null to the engine.
        if (mixer_.isOpen()) speaker_ = std::make_unique<MixerSpeaker>(mixer_);
        return true;
    }

    // This body runs before any member is destroyed. Where threads exist the device closes on one
    // of its own meanwhile, and the mixer's destructor joins it at the end.
    ~WindowDevice() override { mixer_.beginClose(); }

    engine::Screen& screen() override { return *screen_; }
    engine::Speaker* speaker() override { return speaker_.get(); }

    bool startDrawing() override {
        std::string message;
        if (!renderer_.init(message)) {
            tellHeadless(message);
            return false;
        }
        if (!text_.open(message)) std::fprintf(stderr, "blocktower: %s; texts are not shown\n", message.c_str());
        // text_ is declared before renderer_ and so destroyed after it, which keeps this address
        // valid for the renderer's whole life.
        renderer_.setTextRaster(&text_);
        renderer_.useSamples(render::samplesFor(antialias_, window_.rendererName()));
        return true;
    }

    void poll(std::vector<InputEvent>& input, bool& quit) override {
        using W = WindowEvent::Type;
        // Events apply in order: Minimised then Restored in one batch leaves hidden_ false and
        // asks for a fresh frame.
        for (const WindowEvent& w : window_.pollEvents()) {
            if (w.type == W::Quit) quit = true;
            else if (w.type == W::Minimised) hidden_ = true;
            else if (w.type == W::Restored) {
                hidden_ = false;
                screen_->drawNextFrame();
            } else if (w.type == W::Exposed) screen_->drawNextFrame();
            else if (w.type != W::Resized) input.push_back(toInput(w));
        }
    }
    bool hidden() const override { return hidden_; }

    void drawNextFrame() override { screen_->drawNextFrame(); }
    bool drewLastFrame() const override { return screen_->drewLastFrame(); }
    // A skipped frame has nothing new to swap in, so it waits for the refresh instead.
    void show() override { screen_->drewLastFrame() ? window_.swap() : window_.holdUntilRefresh(); }
    render::Bitmap readPixels() const override { return window_.readPixels(); }

    bool openLink(const std::string& url, std::string& error) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    }

private:
    Mixer mixer_;
    Window window_;
    render::TextRaster text_;
    render::Renderer renderer_;
    // The engine draws and plays through these; they go before what they draw and play on.
    std::unique_ptr<WindowScreen> screen_;
    std::unique_ptr<MixerSpeaker> speaker_;
    bool hidden_ = false;
    render::Antialias antialias_ = render::Antialias::Automatic;
};

}  // namespace

engine::Backend backend() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the frame loop answers them itself
    engine::Backend b;
    if (char* base = SDL_GetBasePath()) {
        // Without a base path programDir keeps its default; otherwise the string is copied before
        // SDL's buffer is freed.
        b.programDir = base;
        SDL_free(base);
    }
    b.openWindow = [](const engine::Options& options) -> std::unique_ptr<engine::Device> {
        auto device = std::make_unique<WindowDevice>();
        if (!device->open(options)) return nullptr;
        return device;
    };
    return b;
}

}  // namespace bt::sdl

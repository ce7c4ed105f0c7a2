#pragma once
// The screen of a windowed run: frames drawn by the renderer into the window.
#include "engine/core/devices/backends.h"

#include <memory>

namespace bt::render { class Renderer; }

namespace bt::sdl {

class Window;

class WindowScreen final : public engine::Screen {
public:
    // Both must outlive the screen.
    WindowScreen(Window& window, render::Renderer& renderer);
    ~WindowScreen() override;
    int width() const override;   // a window that reports no size reads as the headless size
    int height() const override;
    std::uint32_t makeTexture(const std::function<content::Picture()>& draw) override;
    // A frame that would look exactly like the one on screen is not drawn again (false):
    // a tower at rest under a still camera costs nothing, which on a phone is battery.
    bool present(const std::function<void(render::Frame&)>& build) override;
    void presentAgain() override;

    // The next frame is drawn even if unchanged: the window lost what it showed (uncovered,
    // shown again) or its pixels are about to be read.
    void drawNextFrame() { mustDraw_ = true; }
    // Whether the last present() drew; a frame that drew nothing must not be swapped in.
    bool drewLastFrame() const { return drew_; }

private:
    Window& window_;
    render::Renderer& renderer_;
    std::unique_ptr<render::Frame> lastFrame_;  // the one on screen
    std::unique_ptr<render::Frame> nextFrame_;  // built here, kept if it differs
    int drawnWidth_ = 0, drawnHeight_ = 0;
    bool mustDraw_ = true;
    bool drew_ = false;
};

}  // namespace bt::sdl

#pragma once
// The screen of a windowed run: frames drawn by the renderer into the window.
#include "engine/core/backends.h"

#include <memory>

namespace bt::render { class Renderer; class Window; }

namespace bt::engine {

class WindowScreen final : public Screen {
public:
    // Both must outlive the screen.
    WindowScreen(render::Window& window, render::Renderer& renderer);
    ~WindowScreen() override;
    int width() const override;   // a window that reports no size reads as the headless size
    int height() const override;
    std::uint32_t makeTexture(const std::function<content::Picture()>& draw) override;
    bool present(const std::function<void(render::Frame&)>& build) override;
    void presentAgain() override;

private:
    render::Window& window_;
    render::Renderer& renderer_;
    std::unique_ptr<render::Frame> lastFrame_;
};

}  // namespace bt::engine

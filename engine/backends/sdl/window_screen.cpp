/*
 * Draws a frame only when it differs from the last one drawn, the size has changed or a redraw was
 * asked for. present() builds into nextFrame_, compares it with lastFrame_ and exchanges the two
 * when it draws; presentAgain() repeats lastFrame_. Swapping the window is left to the caller,
 * guided by drewLastFrame().
 */
#include "engine/backends/sdl/window_screen.h"

#include "engine/backends/sdl/window.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"

#include <cstdio>
#include <string>

namespace bt::sdl {

using engine::NullScreen;

WindowScreen::WindowScreen(Window& window, render::Renderer& renderer) : window_(window), renderer_(renderer) {}

// Defined here, where render::Frame is a complete type, as deleting the two frames requires.
WindowScreen::~WindowScreen() = default;

int WindowScreen::width() const {
    int w = 0, h = 0;
    window_.size(w, h);
    return w > 0 ? w : NullScreen::defaultWidth;
}

int WindowScreen::height() const {
    int w = 0, h = 0;
    window_.size(w, h);
    return h > 0 ? h : NullScreen::defaultHeight;
}

std::uint32_t WindowScreen::makeTexture(const std::function<content::Picture()>& draw) {
    content::Picture p = draw();
    render::Bitmap b{p.width, p.height, std::move(p.rgba)};
    // An empty picture is not uploaded and yields texture 0.
    return b.empty() ? 0 : renderer_.upload(b);
}

bool WindowScreen::present(const std::function<void(render::Frame&)>& build) {
    if (!lastFrame_) lastFrame_ = std::make_unique<render::Frame>();
    if (!nextFrame_) nextFrame_ = std::make_unique<render::Frame>();
    *nextFrame_ = render::Frame{};
    build(*nextFrame_);
    const int w = width(), h = height();
    drew_ = mustDraw_ || w != drawnWidth_ || h != drawnHeight_ || !(*nextFrame_ == *lastFrame_);
    if (!drew_) return false;
    // Exchanging the pointers avoids a copy and keeps both frames for reuse.
    std::swap(lastFrame_, nextFrame_);
    mustDraw_ = false;
    drawnWidth_ = w;
    drawnHeight_ = h;
    renderer_.draw(*lastFrame_, w, h);
    if (const std::string problems = renderer_.takeProblems(); !problems.empty())
        std::fprintf(stderr, "blocktower: %s\n", problems.c_str());
    return true;
}

void WindowScreen::presentAgain() {
    if (lastFrame_) renderer_.draw(*lastFrame_, width(), height());
}

}  // namespace bt::sdl

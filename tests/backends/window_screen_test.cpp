// A windowed screen draws a frame only when it would look different from the one shown.
#include "engine/backends/sdl/window_screen.h"
#include "engine/render/frame.h"
#include "tests/render/offscreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace bt::sdl {
namespace {

// Holds exactly one mesh and one text, because the changes further down edit meshes[0] and ui[0]
// directly.
render::Frame towerFrame() {
    render::Frame f;
    f.camera.position = {0, 2, -6};
    render::MeshDraw block;
    block.model = glm::scale(glm::mat4(1.f), glm::vec3(1.5f, 0.3f, 0.5f));
    block.wood = true;
    f.meshes.push_back(block);
    render::UiDraw label;
    label.kind = render::UiDraw::Kind::Text;
    label.text = "Sıra Sizde";
    f.ui.push_back(label);
    return f;
}

TEST(WindowScreen, AnUnchangedFrameIsNotDrawnAgain) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, 160, 90);
    WindowScreen screen(gl->window, gl->renderer);
    const render::Frame still = towerFrame();
    // The callback fills the screen's frame with a copy of f, and present's result is passed on:
    // true when it drew, false when it skipped.
    auto show = [&](const render::Frame& f) { return screen.present([&](render::Frame& out) { out = f; }); };

    EXPECT_TRUE(show(still)) << "the first frame is always drawn";
    EXPECT_FALSE(show(still));
    EXPECT_FALSE(screen.drewLastFrame());

    // Each change is a plain function pointer, so its lambda cannot capture anything and works
    // only on the frame it is given.
    struct Change {
        const char* what;
        void (*apply)(render::Frame&);
    };
    const Change changes[] = {
        {"a block moved", [](render::Frame& f) { f.meshes[0].model[3].x += 0.001f; }},
        {"the camera turned", [](render::Frame& f) { f.camera.rotation = glm::quat(glm::vec3(0, 0.01f, 0)); }},
        {"a text changed", [](render::Frame& f) { f.ui[0].text = "Sıra Bilgisayarda"; }},
        {"a fade went on", [](render::Frame& f) { f.ui[0].colour.a = 0.99f; }},
        {"the block was outlined", [](render::Frame& f) { f.outlined.push_back(f.meshes[0]); }},
        {"an effect aged", [](render::Frame& f) { f.effects.push_back({}); }},
    };
    for (const Change& c : changes) {
        // Starting from a fresh copy keeps the changes from adding up, so each one alone has to
        // cause the redraw.
        render::Frame changed = still;
        c.apply(changed);
        EXPECT_TRUE(show(changed)) << c.what;
        EXPECT_TRUE(screen.drewLastFrame()) << c.what;
        EXPECT_FALSE(show(changed)) << c.what << ", then nothing more";
        // Going back counts as a difference too, and it leaves the still frame on show for the
        // next change. After the last change this also means the draw below can only come from
        // drawNextFrame.
        EXPECT_TRUE(show(still)) << c.what << ", then back";
    }

    // A window that lost its contents, or whose pixels are read next, is drawn again.
    screen.drawNextFrame();
    EXPECT_TRUE(show(still));
    // The request is used up by one draw.
    EXPECT_FALSE(show(still));
}

TEST(WindowScreen, AResizedWindowIsDrawnAgain) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, 160, 90);
    WindowScreen screen(gl->window, gl->renderer);
    const render::Frame still = towerFrame();
    auto show = [&] { return screen.present([&](render::Frame& out) { out = still; }); };
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
    // The frame's contents stay the same, so only the new size can cause the next draw.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 120);
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
}

}  // namespace
}  // namespace bt::sdl

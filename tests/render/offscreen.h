#pragma once
// A window and renderer drawing without a display, for tests that look at pixels.
#include "engine/render/renderer.h"
#include "engine/backends/sdl/window.h"

#include <glm/vec3.hpp>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace bt::render::testing {

struct Offscreen {
    sdl::Window window;
    Renderer renderer;  // after the window, so it goes first, while the context lives

    Bitmap draw(const Frame& frame) {
        int w = 0, h = 0;
        window.size(w, h);
        renderer.draw(frame, w, h);
        return window.readPixels();
    }
};

// The graphics driver holds on to memory for the life of the process, but SDL unloads
// it when the window closes, and the leak checker of sanitizer builds would then blame
// those blocks on an unknown library. Keeping every loaded library keeps them reachable.
inline void keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            auto* names = static_cast<std::vector<std::string>*>(out);
            if (info->dlpi_name && info->dlpi_name[0]) names->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The colour of one pixel of a picture read back from the screen.
inline glm::ivec3 pixel(const Bitmap& b, int x, int y) {
    const auto i = static_cast<std::size_t>((y * b.width + x) * 4);
    return {b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]};
}

// Null, with the reason in why, where no OpenGL context can be made at all.
inline std::unique_ptr<Offscreen> openOffscreen(int width, int height, std::string& why) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto gl = std::make_unique<Offscreen>();
    if (!gl->window.create("test", width, height, why) || !gl->renderer.init(why)) return nullptr;
    keepLoadedLibraries();
    return gl;
}

}  // namespace bt::render::testing

#define BT_OPEN_OFFSCREEN_OR_SKIP(var, width, height)                                  \
    std::string var##Why;                                                              \
    auto var = ::bt::render::testing::openOffscreen(width, height, var##Why);          \
    if (!var) GTEST_SKIP() << "no OpenGL context can be made here: " << var##Why

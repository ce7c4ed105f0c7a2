#pragma once
// The game's SDL window with its OpenGL context, and the input it receives as plain events.
#include "engine/render/bitmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace bt::sdl {

using render::Bitmap;

struct WindowEvent {
    // Minimised also stands for hidden or sent to the background; Restored for shown again;
    // Exposed for contents that were covered or lost and must be drawn again.
    enum class Type { Quit, PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Resized, Minimised, Restored, Exposed } type;
    int pointer = 0;     // 0 is the mouse; each finger on the screen is 1000 + its slot
    float x = 0, y = 0;  // drawable pixels from the top left; Resized: the new size
    std::string key;     // "escape", "left", "right", "up", "down", "plus", "minus", "space", "enter",
                         // "a".."z", "0".."9"
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens a resizable window of width x height (screen units) with an OpenGL 3.3 core
    // context, or OpenGL ES 3.0 where core is not offered. False and a sentence for the
    // log in message when there is no display or no usable context.
    bool create(const std::string& title, int width, int height, std::string& message);
    bool isOpen() const { return window_ != nullptr; }

    // Everything that happened since the last call. F11 toggles full screen here and is
    // not passed on; key repeats are dropped.
    std::vector<WindowEvent> pollEvents();

    // Shows what was drawn since the last swap, waiting for the screen's refresh: through
    // vsync where the driver gives it, else by sleeping out the rest of the refresh at the
    // display's rate (60 Hz when unknown), so no frame is drawn that the screen won't show.
    void swap();

    // The same wait for a frame that drew nothing new: the screen keeps what it shows.
    void holdUntilRefresh();

    // Drawable size in pixels (larger than the window size on high-density screens);
    // 0 x 0 while no window is open.
    void size(int& width, int& height) const;

    // The graphics driver's name for what draws (a graphics card, a software rasteriser),
    // the browser's unmasked one where it tells it; empty while no window is open.
    std::string rendererName() const;

    // The drawn frame as it will appear, rows from the top, opaque; call before swap().
    // Empty while no window is open.
    Bitmap readPixels() const;

private:
    void toggleFullScreen();
    WindowEvent mouseEvent(WindowEvent::Type type, int x, int y) const;
    int fingerSlot(std::int64_t finger, bool claim);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::vector<std::optional<std::int64_t>> fingers_;  // finger id per slot while it touches
    std::uint64_t lastShown_ = 0;  // performance counter when the last frame was shown; 0 before it
};

}  // namespace bt::sdl

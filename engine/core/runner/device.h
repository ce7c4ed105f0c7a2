#pragma once
// What a run is played through besides the engine, chosen by main: the window a backend
// opens (its screen and speaker, the player's input, the wait for the display), where the
// program lives and where its settings are kept. A headless run needs none of the window.
#include "engine/core/devices/backends.h"
#include "engine/core/input/input_events.h"
#include "engine/core/io/options.h"
#include "engine/render/bitmap.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bt::engine {

class SettingsDisk;

class Device {
public:
    virtual ~Device() = default;
    virtual Screen& screen() = 0;
    virtual Speaker* speaker() = 0;  // none when no sound device opened: the run is muted

    // The rest of the start-up once the engine has started, so its sounds are made while
    // the drawing gets ready. False, told on stderr, when nothing can be drawn: the run
    // then goes on headless.
    virtual bool startDrawing() = 0;

    // What the player did since the last call, for the input router; quit when the player
    // closed the window.
    virtual void poll(std::vector<InputEvent>& input, bool& quit) = 0;
    // Minimised, hidden or in the background: game time stands still.
    virtual bool hidden() const = 0;

    // The next frame is drawn even if unchanged (its pixels are about to be read).
    virtual void drawNextFrame() = 0;
    virtual bool drewLastFrame() const = 0;
    // Shows the frame just drawn, or waits out the refresh when it drew nothing new.
    virtual void show() = 0;
    // The frame drawn, as it will appear; call before show().
    virtual render::Bitmap readPixels() const = 0;

    // Opens a web link in the player's browser; false with the reason when it cannot.
    virtual bool openLink(const std::string& url, std::string& error) = 0;
};

struct Backend {
    // The program's folder, where its configuration is looked for first; "" when unknown.
    std::filesystem::path programDir;
    // The window of a windowed run; none (told why on stderr) and the run goes headless.
    std::function<std::unique_ptr<Device>(const Options&)> openWindow;
    SettingsDisk* settingsDisk = nullptr;  // none: the file system keeps the settings
    // Ends the process at once with a status, never returning; none: the process exits.
    void (*endProcess)(int status) = nullptr;
};

}  // namespace bt::engine

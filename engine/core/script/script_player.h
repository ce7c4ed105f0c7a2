#pragma once
// Plays a script on the game clock: each frame, the actions due by the frame's clock go
// to the input router as the player's would, objects are dumped to the trace, and the
// screenshots and the quit it asks for are handed back to the run that takes them.
#include "engine/core/io/script.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bt::engine {

class Engine;

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptAction> script = {}) : script_(std::move(script)) {}

    // What the script asks of the run around the engine in one frame.
    struct Asked {
        std::vector<std::string> screenshots;  // files, to be taken once the frame is drawn
        bool quit = false;                     // the run ends after this frame
    };
    // Plays every action due by frameClock (game seconds) into engine, in the script's order.
    Asked play(Engine& engine, double frameClock);

    const std::vector<ScriptAction>& actions() const { return script_; }

private:
    std::vector<ScriptAction> script_;
    std::size_t next_ = 0;
};

}  // namespace bt::engine

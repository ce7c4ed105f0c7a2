#pragma once
// Runs the game from the command line: windowed (real time) or headless (fixed steps,
// as fast as it can), with an optional script of player actions and a trace. The window,
// if any, comes from the backend main chooses.
#include "engine/core/runner/device.h"
#include "engine/core/io/options.h"

#include <functional>
#include <memory>

namespace bt::engine {

class Engine;
struct EngineSetup;

// One game from its start to its end, a frame at a time. Its state lives on the heap, so
// a browser, which must get control back after every frame, can drive it from its own loop.
class GameRun {
public:
    // Everything before the first frame: the script, the window backend opens, the
    // engine, the first scene. None when the run cannot start; status then holds the exit
    // status.
    static std::unique_ptr<GameRun> start(const Options& options, const std::function<void()>& registerScenes,
                                          const Backend& backend, int& status);
    ~GameRun();

    // Go: a frame ran. Idle: the window is minimised and game time stands still; wait a
    // little before the next call. Over: the run has ended (its bounds, a quit, or a stop
    // signal that runGame caught); call finish().
    enum class Step { Go, Idle, Over };
    Step frame();

    // The engine of this run (which scene is in play), for as long as the run lives.
    const Engine& engine() const;
    // The game clock in seconds and the number of frames run so far.
    double clock() const;
    long frames() const;
    // Whether the last frame was drawn: one that would look like the frame on screen is not.
    bool drewLastFrame() const;

    // While held (a browser page hidden or turned upright), frames are idle and game time
    // stands still, as while the window is minimised.
    void hold(bool held);

    // Hands the trace's buffered lines to its file, so that a page can read them while
    // the game runs. Nothing when there is no trace.
    void flushTrace();

    // The closing screenshot, if asked for, then the trace is closed. Returns the exit
    // status: 1 when a trace line or a screenshot did not reach its file.
    int finish();

private:
    GameRun();
    struct State;
    static bool startEngine(State& s, EngineSetup& setup, const std::function<void()>& registerScenes);
    std::unique_ptr<State> s_;
};

// registerScenes registers every scene and the assets they share. Returns the exit status.
int runGame(const Options& options, const std::function<void()>& registerScenes, const Backend& backend);

}  // namespace bt::engine

#pragma once
// Runs the game from the command line: windowed (real time) or headless (fixed steps,
// as fast as it can), with an optional script of player actions and a trace.
#include "engine/core/options.h"

#include <functional>

namespace bt::engine {

// registerScenes registers every scene and the assets they share. Returns the exit status.
int runGame(const Options& options, const std::function<void()>& registerScenes);

}  // namespace bt::engine

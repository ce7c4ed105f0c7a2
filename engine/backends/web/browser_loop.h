#pragma once
// The game in a web page: the browser owns the loop and calls one frame per display refresh.
#include "engine/core/io/options.h"

#include <functional>

namespace bt::web {

// Starts the run and hands its frames to the browser; returns at once with the start's
// exit status (0 when the game runs on). After every frame the page's frameDone(frames,
// clock, drew) hook is told, on entering a scene its sceneEntered(index, name), and when
// the run ends its gameEnded(status), where it has them.
int runInBrowser(const engine::Options& options, const std::function<void()>& registerScenes);

}  // namespace bt::web

// Time as the game sees it: the game clock and the last frame's length.
#include "engine/core/running_engine.h"
#include "platform/time.h"

namespace bt {

using engine::runningEngine;

float frameTime() { return runningEngine() ? runningEngine()->frameTime() : 0.f; }
float gameClock() { return runningEngine() ? static_cast<float>(runningEngine()->clock()) : 0.f; }

}  // namespace bt

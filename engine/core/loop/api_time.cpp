// Time as the game sees it: the game clock and the last frame's length.
#include "engine/core/context/context.h"
#include "platform/time.h"

namespace bt {

using engine::here;

float frameTime() { return here().time ? here().time->frameTime : 0.f; }
float gameClock() { return static_cast<float>(here().clock()); }

}  // namespace bt

#pragma once
// The platform calls reach the game through the running engine; with none they are no-ops.
#include "engine/core/engine.h"

namespace bt::engine {

inline Engine* runningEngine() { return Engine::running() ? &Engine::current() : nullptr; }
inline Services* runningServices() { return Engine::running() ? &Engine::current().services() : nullptr; }

}  // namespace bt::engine

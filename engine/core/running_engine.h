#pragma once
// The platform calls reach the game through the running engine; with none they are no-ops.
#include "engine/core/engine.h"

namespace bt::engine {

inline Engine* runningEngine() { return Engine::running() ? &Engine::current() : nullptr; }
inline Services* runningServices() { return Engine::running() ? &Engine::current().services() : nullptr; }
// The object of the running engine, nullptr with none running or for a removed object.
inline Object* runningObject(ObjectRef r) { return Engine::running() ? Engine::current().world().get(r) : nullptr; }

}  // namespace bt::engine

#pragma once
// Colour and sprite changes as the trace records them, shared by materials and images.
#include "engine/core/running_engine.h"

namespace bt::engine {

inline void traceColour(const Object& o, Colour c) {
    Engine::current().services().emit("colour", Trace::Event().str("object", o.name).vec("rgba", {c.r, c.g, c.b, c.a}));
}

inline void traceSprite(const Object& o, Sprite s) {
    Engine::current().services().emit("sprite", Trace::Event().str("object", o.name).str("sprite", Engine::current().assets().spriteName(s)));
}

}  // namespace bt::engine

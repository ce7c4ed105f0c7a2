#pragma once
// Colour and sprite changes as the trace records them, shared by materials and images.
#include "engine/core/asset_registry.h"
#include "engine/core/context.h"

namespace bt::engine {

inline void traceColour(const Context& c, const Object& o, Colour colour) {
    c.emit("colour", Trace::Event().str("object", o.name).vec("rgba", {colour.r, colour.g, colour.b, colour.a}));
}

inline void traceSprite(const Context& c, const Object& o, Sprite s) {
    c.emit("sprite", Trace::Event().str("object", o.name).str("sprite", c.assets ? c.assets->spriteName(s) : ""));
}

}  // namespace bt::engine

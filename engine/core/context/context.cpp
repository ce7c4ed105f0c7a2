#include "engine/core/context/context.h"

namespace bt::engine {

namespace {
const Context none;
// One thread runs the game, so one context is in force at a time.
const Context* inForce = &none;
}  // namespace

const Context& here() { return *inForce; }

EnterContext::EnterContext(const Context& context) : before_(inForce) { inForce = &context; }
EnterContext::~EnterContext() { inForce = before_; }

}  // namespace bt::engine

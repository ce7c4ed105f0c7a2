#include "engine/core/context/context.h"

#include "engine/core/services/trace_log.h"

namespace bt::engine {

namespace {
const Context none;
// One thread runs the game, so one context is in force at a time.
const Context* inForce = &none;
}  // namespace

const Context& here() { return *inForce; }

EnterContext::EnterContext(const Context& context) : before_(inForce) { inForce = &context; }
EnterContext::~EnterContext() { inForce = before_; }

void Context::emit(std::string_view ev, const Trace::Event& fields) const {
    if (traceLog) traceLog->emit(ev, fields);
}

void Context::log(std::string_view line) const {
    if (traceLog) traceLog->log(line);
}

}  // namespace bt::engine

#pragma once
// What the ad service needs from the running game: the game clock, to time its loads,
// and the trace, to record every call.
#include "engine/core/io/trace.h"

#include <string_view>

namespace bt::engine {

class AdHost {
public:
    virtual ~AdHost() = default;
    virtual double clock() const = 0;  // seconds of game time
    // One trace event at the current clock and frame (nothing when not tracing).
    virtual void emit(std::string_view ev, const Trace::Event& fields) = 0;
};

}  // namespace bt::engine

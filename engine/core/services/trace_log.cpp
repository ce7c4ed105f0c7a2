/*
 * Opens the trace, stamps events with the frame clock as it stands at the call, and gives Context
 * forwarding methods that do nothing without a trace log.
 */
#include "engine/core/services/trace_log.h"

#include "engine/core/context/context.h"

#include <cstdio>

namespace bt::engine {

TraceLog::TraceLog(const std::filesystem::path& traceFile, const FrameClock& clock) : clock_(clock) {
    std::string error;
    // With no file named, error_ stays empty and emit drops its events.
    if (!traceFile.empty() && !trace_.open(traceFile, error)) error_ = error;
}

TraceLog::~TraceLog() { trace_.close(); }

void TraceLog::emit(std::string_view ev, const Trace::Event& fields) {
    if (trace_.isOpen()) trace_.write(clock_.clock, clock_.frame, ev, fields);
}

void TraceLog::log(std::string_view line) {
    emit("log", Trace::Event().str("line", line));
    // The view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "blocktower: %.*s\n", static_cast<int>(line.size()), line.data());
}

void Context::emit(std::string_view ev, const Trace::Event& fields) const {
    if (traceLog) traceLog->emit(ev, fields);
}

void Context::log(std::string_view line) const {
    if (traceLog) traceLog->log(line);
}

}  // namespace bt::engine

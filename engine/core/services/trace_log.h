#pragma once
// The run's record: every observable event goes to the trace, stamped with the game clock
// and frame, and every log line goes to the trace and to stderr.
#include "engine/core/ad_service/ad_host.h"
#include "engine/core/clock/frame_clock.h"
#include "engine/core/io/trace.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace bt::engine {

class TraceLog final : public AdHost {
public:
    // Traces into traceFile ("" = no trace) at the times in clock, which must outlive it.
    TraceLog(const std::filesystem::path& traceFile, const FrameClock& clock);
    ~TraceLog() override;
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // Empty, or why the trace cannot be written (the run cannot start).
    const std::string& error() const { return error_; }

    Trace& trace() { return trace_; }
    double clock() const override { return clock_.clock; }
    void emit(std::string_view ev, const Trace::Event& fields) override;
    // A log line: traced and written to stderr.
    void log(std::string_view line);

private:
    const FrameClock& clock_;
    Trace trace_;
    std::string error_;
};

}  // namespace bt::engine

// Writing the trace: a match's worth of text events with Turkish letters, every string
// checked for well-formed UTF-8 on the way.
#include "engine/core/io/trace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_TraceTextLines(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("bt-trace-bench-" + std::to_string(::getpid()));
    constexpr int lines = 20000;
    for (auto _ : state) {
        bt::engine::Trace trace;
        std::string error;
        if (!trace.open(file, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (int i = 0; i < lines; ++i)
            trace.write(i / 60.0, static_cast<std::uint64_t>(i), "text",
                        bt::engine::Trace::Event().str("object", "BildirimText").str("text", "Sıra Bilgisayarda: İğşçöü"));
        trace.close();
    }
    state.SetItemsProcessed(state.iterations() * lines);
    std::filesystem::remove(file);
}
BENCHMARK(BM_TraceTextLines)->Unit(benchmark::kMillisecond);

}  // namespace

// From launch to the first frame on screen: the game opened in a window (offscreen, so
// no display is needed), drawing its first menu frame and quitting.
#include "bench/support/child_run.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bt::bench::ChildRun;
using bt::bench::runChild;

void BM_GameWindowedToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("bt-bench-start-" + std::to_string(::getpid()));
    std::vector<double> seconds, cpuSeconds;
    for (auto _ : state) {
        fs::remove_all(dir);
        ChildRun run = runChild({bt::bench::gameProgram(), "--frames", "1", "--data-dir", dir.string()},
                                bt::bench::ChildErrors::Discarded);
        if (!run.ok) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        seconds.push_back(run.wallSeconds);
        cpuSeconds.push_back(run.cpuSeconds);
    }
    fs::remove_all(dir);
    if (seconds.empty()) return;
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["median_s"] = median(seconds);
    state.counters["cpu_ms"] = median(cpuSeconds) * 1000;  // every thread of the game, which a busy machine disturbs less
}
BENCHMARK(BM_GameWindowedToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

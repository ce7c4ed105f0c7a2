// What a windowed game costs the machine per second of play: a classic match played by
// the bot in an offscreen window for ten seconds of real time, with the CPU time of all
// its threads (the game's and the software rasteriser's) over the wall time. A paced game
// draws no more frames than the display shows, so this is the figure a phone's battery
// feels.
#include "bench/support/child_run.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using bt::bench::ChildRun;
using bt::bench::runChild;

void BM_WindowedClassicMatchCores(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("bt-bench-windowed-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(dir);
        ChildRun run = runChild({bt::bench::gameProgram(), "--autoplay", "--seed", "1", "--scene", "2kisioyunekrani",
                                 "--seconds", "10", "--data-dir", dir.string()},
                                bt::bench::ChildErrors::Discarded);
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        state.counters["cores"] = run.cpuSeconds / run.wallSeconds;
        state.counters["cpu_s"] = run.cpuSeconds;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WindowedClassicMatchCores)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

// A whole 4-minute bomb match played headless by the --autoplay bot, run as the real
// program: wall time, simulated seconds per wall second and the run's peak memory. Beside
// it, building the bomb match's scene in-process.
#include "bench/support/child_run.h"
#include "bench/support/game_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using bt::bench::ChildRun;
using bt::bench::runChild;

constexpr double simulatedSeconds = 245;  // the menu, 4 minutes of bomb and the end

// Seconds from the match's start to the explosion, read from the run's trace.
double matchLength(const fs::path& trace) {
    std::ifstream in(trace);
    double start = -1;
    auto timeOf = [](const std::string& line) { return std::strtod(line.c_str() + line.find("\"t\":") + 4, nullptr); };
    for (std::string line; std::getline(in, line);) {
        if (start < 0 && line.find("\"ev\":\"scene\",\"index\":1") != std::string::npos) start = timeOf(line);
        if (start >= 0 && line.find("\"object\":\"PatlamaSes\",\"action\":\"play\"") != std::string::npos)
            return timeOf(line) - start;
    }
    return -1;
}

void BM_AutoplayedFourMinuteMatch(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / ("bt-bench-bomb-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "at 0.05 scrollbar \"OyunSureScrollBar\" 1\n"
                                         "at 0.1 press widget \"OyunaBasla\"\n"
                                         "at 0.15 release widget \"OyunaBasla\"\n";
    double wall = 0, match = 0;
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        ChildRun run = runChild({bt::bench::gameProgram(), "--headless", "--autoplay", "--seed", "1", "--lang", "tr", "--seconds",
                                 std::to_string(simulatedSeconds), "--data-dir", (dir / "data").string(), "--script",
                                 (dir / "script.txt").string(), "--trace", (dir / "trace.jsonl").string()});
        if (!run.ok) {
            state.SkipWithError("the game did not run to the end");
            break;
        }
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakKilobytes);
        match = matchLength(dir / "trace.jsonl");
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["wall_s"] = wall / n;
    state.counters["sim_per_wall"] = simulatedSeconds * n / wall;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
    state.counters["match_s"] = match;
    fs::remove_all(dir);
}

void BM_BombMatchSceneLoad(benchmark::State& state) { bt::bench::timeSceneLoad(state, "bombaoyunu"); }

BENCHMARK(BM_AutoplayedFourMinuteMatch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BombMatchSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

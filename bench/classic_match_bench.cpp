// A whole classic match played headless by the --autoplay bot, run as the real program
// from the match's start to its end: wall time, simulated seconds per wall second and the
// run's peak memory. The match's length comes from one traced run first; with the same
// seed every run plays the same match. Beside it, building the classic match's scene.
#include "bench/support/child_run.h"
#include "bench/support/game_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bt::bench::ChildRun;

ChildRun runClassic(const fs::path& dir, double seconds, bool traced) {
    std::vector<std::string> args{bt::bench::gameProgram(), "--headless", "--autoplay", "--seed", "1", "--scene", "2kisioyunekrani",
                                  "--seconds", std::to_string(seconds), "--data-dir", (dir / "data").string()};
    if (traced) args.insert(args.end(), {"--trace", (dir / "trace.jsonl").string()});
    // The computer's draws go to the log on stderr; keep them out of the figures.
    return bt::bench::runChild(std::move(args), bt::bench::ChildErrors::Discarded);
}

// Seconds until the first match's result shows on the sign, from a traced run.
double firstMatchLength(const fs::path& trace) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        bool result = line.find("\"object\":\"scoretext\"") != std::string::npos &&
                      (line.find("Kazandınız") != std::string::npos || line.find("Kaybettiniz") != std::string::npos);
        if (result) return std::strtod(line.c_str() + line.find("\"t\":") + 4, nullptr);
    }
    return -1;
}

void BM_AutoplayedClassicMatch(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / ("bt-bench-classic-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    double match = runClassic(dir, 900, true).ok ? firstMatchLength(dir / "trace.jsonl") : -1;
    if (match <= 0) {
        state.SkipWithError("the autoplayed match did not end within 15 minutes");
        fs::remove_all(dir);
        return;
    }
    double wall = 0;
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        ChildRun run = runClassic(dir, match + 0.05, false);
        if (!run.ok) {
            state.SkipWithError("the game did not run to the end");
            break;
        }
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakKilobytes);
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["match_s"] = match;
    state.counters["wall_s"] = wall / n;
    state.counters["sim_per_wall"] = match * n / wall;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
    fs::remove_all(dir);
}

void BM_ClassicMatchSceneLoad(benchmark::State& state) { bt::bench::timeSceneLoad(state, "2kisioyunekrani"); }

BENCHMARK(BM_AutoplayedClassicMatch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClassicMatchSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

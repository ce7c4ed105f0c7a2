// A whole game of free play played headless by the --autoplay bot, run as the real
// program from the scene's start until the tower falls: wall time, simulated seconds per
// wall second and the run's peak memory. The game's length comes from one traced run
// first; with the same seed every run plays the same game. Beside it, building the scene.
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

ChildRun runFreePlay(const fs::path& dir, double seconds, bool traced) {
    std::vector<std::string> args{BT_BINARY, "--headless", "--autoplay", "--seed", "1", "--scene", "freeoyunekrani",
                                  "--seconds", std::to_string(seconds), "--data-dir", (dir / "data").string()};
    if (traced) args.insert(args.end(), {"--trace", (dir / "trace.jsonl").string()});
    // The balance check logs its ad counter on stderr; keep it out of the figures.
    return bt::bench::runChild(std::move(args), bt::bench::ChildErrors::Discarded);
}

// Seconds until the first game's result shows, from a traced run.
double firstGameLength(const fs::path& trace) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"ev\":\"text\",\"object\":\"scoretext\"") != std::string::npos)
            return std::strtod(line.c_str() + line.find("\"t\":") + 4, nullptr);
    return -1;
}

void BM_AutoplayedFreePlayGame(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / ("bt-bench-free-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    double game = runFreePlay(dir, 600, true).ok ? firstGameLength(dir / "trace.jsonl") : -1;
    if (game <= 0) {
        state.SkipWithError("the autoplayed tower did not fall within 10 minutes");
        fs::remove_all(dir);
        return;
    }
    double wall = 0;
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        ChildRun run = runFreePlay(dir, game + 0.05, false);
        if (!run.ok) {
            state.SkipWithError("the game did not run to the end");
            break;
        }
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakKilobytes);
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["game_s"] = game;
    state.counters["wall_s"] = wall / n;
    state.counters["sim_per_wall"] = game * n / wall;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
    fs::remove_all(dir);
}

void BM_FreePlaySceneLoad(benchmark::State& state) { bt::bench::timeSceneLoad(state, "freeoyunekrani"); }

BENCHMARK(BM_AutoplayedFreePlayGame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreePlaySceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

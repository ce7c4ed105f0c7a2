#pragma once
// A bot-played first game of a scene, timed as the real program: one traced run finds
// when the first game ends (with the same seed every run plays the same game), then each
// iteration plays exactly that long untraced. Reports wall time, simulated seconds per
// wall second and the peak memory.
#include "bench/support/child_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bt::bench {

// The seconds of the first trace line for which `ends` holds, or -1.
inline double firstTimeOf(const std::filesystem::path& trace, const std::function<bool(const std::string&)>& ends) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (ends(line)) return std::strtod(line.c_str() + line.find("\"t\":") + 4, nullptr);
    return -1;
}

// scene: the scene the bot starts in; limit: simulated seconds within which the first
// game must end; ends: the trace line that ends it.
inline void timeFirstGame(benchmark::State& state, const std::string& scene, double limit,
                          const std::function<bool(const std::string&)>& ends) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("bt-bench-" + scene + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto play = [&](double seconds, bool traced) {
        std::vector<std::string> args{gameProgram(), "--headless", "--autoplay", "--seed", "1", "--scene", scene,
                                      "--seconds", std::to_string(seconds), "--data-dir", (dir / "data").string()};
        if (traced) args.insert(args.end(), {"--trace", (dir / "trace.jsonl").string()});
        // The computer's draws and the ad counter go to the log on stderr; keep them out of the figures.
        return runChild(std::move(args), ChildErrors::Discarded);
    };
    const double game = play(limit, true).ok ? firstTimeOf(dir / "trace.jsonl", ends) : -1;
    if (game <= 0) {
        state.SkipWithError("the first game did not end in time");
        fs::remove_all(dir);
        return;
    }
    double wall = 0;
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        ChildRun run = play(game + 0.05, false);
        if (!run.ok) {
            state.SkipWithError("the game did not run to the end");
            break;
        }
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakKilobytes);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["game_s"] = game;
    state.counters["wall_s"] = wall / n;
    state.counters["sim_per_wall"] = game * n / wall;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
    fs::remove_all(dir);
}

}  // namespace bt::bench

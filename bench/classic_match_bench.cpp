// A whole classic match played headless by the --autoplay bot, run as the real program
// from the match's start to its end: wall time, simulated seconds per wall second and the
// run's peak memory. The match's length comes from one traced run first; with the same
// seed every run plays the same match. Beside it, building the classic match's scene.
#include "engine/core/engine.h"
#include "scenes/scene_list.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ClassicRun {
    bool ok = false;
    double wallSeconds = 0;
    long peakKilobytes = 0;
};

ClassicRun runClassic(const fs::path& dir, double seconds, bool traced) {
    std::vector<std::string> args{BT_BINARY, "--headless", "--autoplay", "--seed", "1", "--scene", "2kisioyunekrani",
                                  "--seconds", std::to_string(seconds), "--data-dir", (dir / "data").string()};
    if (traced) args.insert(args.end(), {"--trace", (dir / "trace.jsonl").string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The computer's draws go to the log on stderr; keep them out of the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    ClassicRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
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
        ClassicRun run = runClassic(dir, match + 0.05, false);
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

void BM_ClassicMatchSceneLoad(benchmark::State& state) {
    bt::engine::EngineSetup setup;
    setup.seed = 1;
    setup.dataDir = fs::temp_directory_path() / "bt-bench-data";
    bt::engine::Engine engine(setup);
    bt::scenes::registerAll();
    int match = engine.sceneIndex("2kisioyunekrani");
    for (auto _ : state) engine.loadNow(match);
}

BENCHMARK(BM_AutoplayedClassicMatch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClassicMatchSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

// A whole game of free play played headless by the --autoplay bot, run as the real
// program from the scene's start until the tower falls. Beside it, building the scene.
#include "bench/support/first_game.h"
#include "bench/support/game_engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_AutoplayedFreePlayGame(benchmark::State& state) {
    bt::bench::timeFirstGame(state, "freeoyunekrani", 600, [](const std::string& line) {
        return line.find("\"ev\":\"text\",\"object\":\"scoretext\"") != std::string::npos;
    });
}

void BM_FreePlaySceneLoad(benchmark::State& state) { bt::bench::timeSceneLoad(state, "freeoyunekrani"); }

BENCHMARK(BM_AutoplayedFreePlayGame)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreePlaySceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

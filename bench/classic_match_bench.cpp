// A whole classic match played headless by the --autoplay bot, run as the real program
// from the match's start until its result shows on the sign. Beside it, building the
// classic match's scene.
#include "bench/support/first_game.h"
#include "bench/support/game_engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_AutoplayedClassicMatch(benchmark::State& state) {
    bt::bench::timeFirstGame(state, "2kisioyunekrani", 900, [](const std::string& line) {
        return line.find("\"object\":\"scoretext\"") != std::string::npos &&
               (line.find("Kazandınız") != std::string::npos || line.find("Kaybettiniz") != std::string::npos);
    });
}

void BM_ClassicMatchSceneLoad(benchmark::State& state) { bt::bench::timeSceneLoad(state, "2kisioyunekrani"); }

BENCHMARK(BM_AutoplayedClassicMatch)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClassicMatchSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

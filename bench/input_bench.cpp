// Input routing under a flood: N presses on one block in one frame, none released, then
// all N released by name in the next. The per-event cost should not grow with N.
#include "bench/support/game_engine.h"

#include <benchmark/benchmark.h>

namespace {

using bt::engine::InputEvent;

void BM_PressFlood(benchmark::State& state) {
    auto engine = bt::bench::gameEngine();
    const int presses = static_cast<int>(state.range(0));
    int tower = engine->scenes().index("towertest");
    for (auto _ : state) {
        state.PauseTiming();
        engine->loadNow(tower);
        for (int i = 0; i < presses; ++i) engine->input().push({InputEvent::Type::PressObject, 0, 0, 0, "Cube 25", 0});
        state.ResumeTiming();
        engine->runFrame(1.0 / 60);
        state.PauseTiming();
        for (int i = 0; i < presses; ++i) engine->input().push({InputEvent::Type::ReleaseObject, 0, 0, 0, "Cube 25", 0});
        state.ResumeTiming();
        engine->runFrame(1.0 / 60);
    }
    state.SetComplexityN(presses);
    state.SetItemsProcessed(state.iterations() * presses * 2);
}
BENCHMARK(BM_PressFlood)->RangeMultiplier(4)->Range(625, 40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

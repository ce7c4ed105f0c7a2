// Whole headless frames of the test tower, beside the physics step inside them: at rest,
// while a middle block is pushed, and just after an explosion at the tower's foot. The
// counter "physics_share" is the physics step's part of the frame.
#include "bench/support/game_engine.h"
#include "platform/objects.h"
#include "platform/physics.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using bt::engine::Engine;
using bt::engine::InputEvent;

std::unique_ptr<Engine> towerEngine() {
    auto engine = bt::bench::gameEngine();
    engine->loadNow(engine->scenes().index("towertest"));
    return engine;
}

void frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.runFrame(1.0 / 60);
}

void startPush(Engine& e) {
    e.input().push({InputEvent::Type::PressObject, 0, 0, 0, "Cube 25", 0});
    e.input().push({InputEvent::Type::PressWidget, 0, 0, 0, "Pusher", 0});
}

void explode(Engine& e) {
    bt::engine::EnterContext in(e.context());
    for (bt::ObjectRef r : bt::collidersInSphere({0, 1, 0}, 10)) bt::addExplosionImpulse(r, 5, {0, 1, 0}, 10, 0);
}

// Times frames after `prepare`, starting again every `span` frames.
void timeFrames(benchmark::State& state, void (*prepare)(Engine&), int settle, int span) {
    auto engine = towerEngine();
    double frameTotal = 0, physicsTotal = 0;
    long count = 0;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            engine->loadNow(engine->scenes().index("towertest"));
            frames(*engine, settle);
            prepare(*engine);
            left = span;
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        engine->runFrame(1.0 / 60);
        frameTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        physicsTotal += engine->bodies().lastStepSeconds();
        ++count;
        --left;
    }
    state.counters["physics_us"] = benchmark::Counter(physicsTotal / static_cast<double>(count) * 1e6);
    state.counters["physics_share"] = benchmark::Counter(physicsTotal / frameTotal);
}

void BM_FrameAtRest(benchmark::State& s) { timeFrames(s, [](Engine&) {}, 300, 1 << 30); }
void BM_FramePushed(benchmark::State& s) { timeFrames(s, startPush, 300, 60); }
void BM_FrameAfterExplosion(benchmark::State& s) { timeFrames(s, explode, 300, 90); }

// Simulated seconds per wall second of the resting test scene.
void BM_RestingSceneSpeed(benchmark::State& state) {
    auto engine = towerEngine();
    frames(*engine, 300);
    for (auto _ : state) frames(*engine, 600);
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(10.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePushed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAfterExplosion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestingSceneSpeed)->Unit(benchmark::kMillisecond);

}  // namespace

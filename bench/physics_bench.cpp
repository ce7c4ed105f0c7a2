// One 60 Hz physics frame of the 54-block tower: resting, with a block being pushed out,
// and just after the bomb goes off at its foot.
#include "tests/physics/tower_fixture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bt::phys;

constexpr int framesPerRun = 30;

// A settled tower, rebuilt after framesPerRun measured frames so every frame is taken
// from the same stretch of play.
struct TowerRuns {
    PhysicsWorld world;
    tower::Tower blocks;
    int frame = framesPerRun;

    template <typename Start>
    void nextFrame(benchmark::State& state, Start start) {
        if (frame == framesPerRun) {
            state.PauseTiming();
            world = PhysicsWorld();
            blocks = tower::build(world);
            tower::settle(world);
            start(*this);
            frame = 0;
            state.ResumeTiming();
        }
        ++frame;
    }
};

void PhysicsStepTowerAtRest(benchmark::State& state) {
    PhysicsWorld world;
    tower::build(world);
    tower::settle(world);
    for (auto _ : state) world.step(tower::frame);
}

void PhysicsStepTowerPushed(benchmark::State& state) {
    TowerRuns runs;
    BodyId pushed = 0;
    glm::vec3 along{0.f};
    for (auto _ : state) {
        runs.nextFrame(state, [&](TowerRuns& r) {
            pushed = r.blocks.blocks[tower::blockIndex(9, 1)];
            along = r.world.pose(pushed).rotation * glm::vec3(1.f, 0.f, 0.f);
        });
        runs.world.queueMove(pushed, along * (4.f * tower::frame));
        runs.world.step(tower::frame);
    }
}

void PhysicsStepTowerAfterExplosion(benchmark::State& state) {
    TowerRuns runs;
    for (auto _ : state) {
        runs.nextFrame(state, [](TowerRuns& r) {
            const glm::vec3 foot{0.f, tower::tableTop, 0.f};
            for (BodyId id : r.blocks.blocks) r.world.explosionImpulse(id, 5.f, foot, 10.f, 0.f);
        });
        runs.world.step(tower::frame);
    }
}

BENCHMARK(PhysicsStepTowerAtRest)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(PhysicsStepTowerPushed)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(PhysicsStepTowerAfterExplosion)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

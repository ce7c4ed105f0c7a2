/*
 * Runs coroutines owned by behaviours and checks when their steps happen and how they are stopped.
 * Each routine appends to a shared list, either the game clock or a plain marker number, so the
 * list shows both timing and order. Owners start their routines in onCreate, the tests advance the
 * clock with frames, and a list that stays short proves that a stopped routine did not resume.
 */
#include "tests/support/engine_test.h"
#include "platform/behaviour.h"
#include "platform/time.h"

#include <vector>

namespace bt::testing {
namespace {

using namespace content;

std::vector<float> steps;  // the clock at each step

// Uninterrupted, it records three clock values: the start, 2 seconds later and 2.5 seconds later.
// The tests tell how far it got by the number of entries.
Routine announce() {
    steps.push_back(gameClock());
    co_await waitSeconds(2);
    steps.push_back(gameClock());
    co_await waitSeconds(0.5);
    steps.push_back(gameClock());
}

struct Owner : Behaviour {
    bool stopAtOnce = false;
    void onCreate() override {
        startRoutine(announce());
        if (stopAtOnce) stopRoutines();
    }
};

TEST_F(EngineTest, RoutineRunsItsFirstStepAtOnceThenWaitsInGameSeconds) {
    steps.clear();
    load([] { addBehaviour<Owner>(createObject("owner")); });
    ASSERT_EQ(steps.size(), 1u) << "the first step runs inside startRoutine";
    frames(60 * 3);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[1] - steps[0], 2.f, 1e-4f);
    EXPECT_NEAR(steps[2] - steps[1], 0.5f, 1e-4f);
}

TEST_F(EngineTest, StoppedOrOrphanedRoutinesNeverResume) {
    steps.clear();
    // The flag is set only after addBehaviour has returned, so this relies on onCreate running
    // later than that.
    load([] { addBehaviour<Owner>(createObject("owner")).stopAtOnce = true; });
    frames(200);
    EXPECT_EQ(steps.size(), 1u) << "stopped by its owner";

    steps.clear();
    ObjectRef owner;
    load([&] { owner = createObject("owner"); addBehaviour<Owner>(owner); });
    // 30 frames are half a second, so the owner is removed while the routine is still inside its
    // first wait of 2 seconds.
    frames(30);
    removeObject(owner);
    frames(200);
    EXPECT_EQ(steps.size(), 1u) << "ended with its owner";
}

// Stopping does not cut off the step that is running: 3 is still recorded, and the routine ends at
// its next co_await, so 4 never is.
Routine stopsItself(Behaviour& owner) {
    steps.push_back(1);
    co_await nextFrame();
    steps.push_back(2);
    owner.stopRoutines();
    steps.push_back(3);
    co_await nextFrame();
    steps.push_back(4);
}

struct SelfStopper : Behaviour {
    void onCreate() override {
        startRoutine(stopsItself(*this));
        startRoutine(announce());
    }
};

TEST_F(EngineTest, RoutineMayStopItsOwnersRoutinesFromInside) {
    steps.clear();
    load([] { addBehaviour<SelfStopper>(createObject("owner")); });
    frames(200);
    // 1, then the other routine's first step (0), then 2 and 3; nothing after the stop.
    EXPECT_EQ(steps, (std::vector<float>{1, 0, 2, 3}));
}

Routine stopsAtOnce(Behaviour& owner) {
    steps.push_back(1);
    owner.stopRoutines();
    co_await nextFrame();
    steps.push_back(2);
}

struct StopsInFirstStep : Behaviour {
    void onCreate() override {
        startRoutine(announce());
        // Started second, so announce has already recorded its 0 and is waiting when this routine
        // stops them both. The routine stops its owner while startRoutine is still running it.
        startRoutine(stopsAtOnce(*this));
    }
};

TEST_F(EngineTest, RoutineStoppingItsOwnerInItsFirstStepGoesNoFurther) {
    steps.clear();
    load([] { addBehaviour<StopsInFirstStep>(createObject("owner")); });
    frames(200);
    EXPECT_EQ(steps, (std::vector<float>{0, 1})) << "the other routine's first step, then the stopper's, then nothing";
}

}  // namespace
}  // namespace bt::testing

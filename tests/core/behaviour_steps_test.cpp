/*
 * Checks how the engine walks through the behaviours of a scene when one of them disturbs the
 * walk. In the first half a behaviour creates many objects in the middle of a chosen step, and the
 * one attached after it must still get that step. In the second half a behaviour changes the
 * drawing state, and later draw steps must not inherit it. The behaviours report through variables
 * at file level, which the tests reset before loading a scene.
 */
#include "tests/support/engine_test.h"
#include "platform/behaviour.h"
#include "platform/objects.h"
#include "platform/rendering.h"

#include <algorithm>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;

enum class Step { Create, SceneLoaded, Frame, Press, Release, Draw };

// Shared by the test and the behaviours, and kept between parameter runs: a run that skipped the
// reset would start with spawned already true and create no crowd.
Step spawnIn = Step::Create;
bool spawned = false;
std::vector<Step> reached;

// Enough new objects that the scene's storage has to move.
void spawnCrowd() {
    // Steps such as onFrame come round again, and without this guard each would add another 256
    // objects.
    if (spawned) return;
    spawned = true;
    for (int i = 0; i < 256; ++i) createObject("crowd");
}

// Passes each step to one check, so a single type can spawn in whichever step the parameter names.
struct Spawner : Behaviour {
    void at(Step s) { if (s == spawnIn) spawnCrowd(); }
    void onCreate() override { at(Step::Create); }
    void onSceneLoaded() override { at(Step::SceneLoaded); }
    void onFrame() override { at(Step::Frame); }
    void onPress() override { at(Step::Press); }
    void onRelease() override { at(Step::Release); }
    void onDraw() override { at(Step::Draw); }
};

struct Witness : Behaviour {
    void onCreate() override { reached.push_back(Step::Create); }
    void onSceneLoaded() override { reached.push_back(Step::SceneLoaded); }
    void onFrame() override { reached.push_back(Step::Frame); }
    void onPress() override { reached.push_back(Step::Press); }
    void onRelease() override { reached.push_back(Step::Release); }
    void onDraw() override { reached.push_back(Step::Draw); }
};

class SpawnDuringStep : public EngineTest, public ::testing::WithParamInterface<Step> {};

TEST_P(SpawnDuringStep, LaterBehavioursOfTheSameObjectStillRun) {
    // Set before load, because the create and scene-loaded steps come with the scene and would
    // otherwise see the values of the previous run.
    spawnIn = GetParam();
    spawned = false;
    reached.clear();
    load([] {
        ObjectRef target = createObject("target");
        addMesh(target, Shape::Box, colours::white);
        addBody(target, Body::Static);
        // The order matters: Spawner has to run before Witness, so that the storage moves while
        // Witness is still waiting for the same step.
        addBehaviour<Spawner>(target);
        addBehaviour<Witness>(target);
    });
    frames(1);
    // Press and release each get a frame of their own, so the input is handled before the result
    // is read.
    send(engine::InputEvent::Type::PressObject, "target");
    frames(1);
    send(engine::InputEvent::Type::ReleaseObject, "target");
    frames(1);
    EXPECT_TRUE(spawned);
    EXPECT_NE(std::find(reached.begin(), reached.end(), GetParam()), reached.end())
        << "the behaviour after the spawning one missed its step";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SpawnDuringStep,
                         ::testing::Values(Step::Create, Step::SceneLoaded, Step::Frame, Step::Press, Step::Release,
                                           Step::Draw));

// What each later draw step found when it began.
std::vector<Colour> tintsSeen;
std::vector<int> ordersSeen;

// Leaves its tint and order changed when it returns, which is the state that could leak into the
// next step.
struct Fader : Behaviour {
    void onDraw() override {
        setDrawTint({1, 0, 0, 0.25f});
        setDrawOrder(-1000);
        drawScreenSprite({0, 0, 10, 10}, {});
    }
};

struct Plain : Behaviour {
    void onDraw() override {
        tintsSeen.push_back(drawTint());
        ordersSeen.push_back(engine::here().frames->drawOrder);
    }
};

TEST_F(EngineTest, EachDrawStepStartsFromTheDefaultState) {
    tintsSeen.clear();
    ordersSeen.clear();
    load([] {
        ObjectRef first = createObject("first");
        addBehaviour<Fader>(first);
        addBehaviour<Plain>(first);         // the next step of the same object
        addBehaviour<Plain>(createObject("second"));  // and of the next object
    });
    frames(2);
    // Two Plain behaviours drawn in two frames give four records.
    ASSERT_EQ(tintsSeen.size(), 4u);
    for (std::size_t i = 0; i < tintsSeen.size(); ++i) {
        EXPECT_EQ(tintsSeen[i].r, 1.f);
        // Fader's red is already 1, so green, alpha and the order are the values that would betray
        // a leak.
        EXPECT_EQ(tintsSeen[i].g, 1.f);
        EXPECT_EQ(tintsSeen[i].a, 1.f);
        EXPECT_EQ(ordersSeen[i], 0);
    }
}

}  // namespace
}  // namespace bt::testing

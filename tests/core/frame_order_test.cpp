/*
 * Records what a frame does by having behaviours and a routine append words to one shared list,
 * then compares that list with the expected order. The same recorder counts contacts and volume
 * entries over many frames. The last test checks how a very long frame is handled by the clock.
 */
#include "tests/support/engine_test.h"
#include "platform/behaviour.h"
#include "platform/objects.h"
#include "platform/time.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;

std::vector<std::string> events;

struct Recorder : Behaviour {
    void onCreate() override { events.push_back("create"); }
    void onSceneLoaded() override { events.push_back("loaded"); }
    void onFrame() override { events.push_back("frame"); }
    void onPress() override { events.push_back("press"); }
    void onRelease() override { events.push_back("release"); }
    void onContact(ObjectRef other) override { events.push_back("contact " + objectName(other)); }
    void onDraw() override { events.push_back("draw"); }
    void onVolumeEntered(ObjectRef other) override { events.push_back("trigger " + objectName(other)); }
};

// The first word is added before the first wait, so it appears as soon as the routine starts. That
// is why "routine" comes before "loaded" when the scene is built.
Routine everyFrame() {
    for (;;) {
        events.push_back("routine");
        co_await nextFrame();
    }
}

struct Starter : Behaviour {
    void onCreate() override { startRoutine(everyFrame()); }
};

void dropBoxOnGround() {
    ObjectRef ground = createObject("ground", {}, {0, -0.5f, 0});
    setLocalScale(ground, {10, 1, 10});
    addMesh(ground, Shape::Box, colours::white);
    addBody(ground, Body::Static);
    // The ground's top is at height 0 and the box's underside at 0.02. The small gap makes the
    // contact happen in a later frame rather than while the scene loads.
    ObjectRef box = createObject("box", {}, {0, 0.52f, 0});
    addMesh(box, Shape::Box, colours::white);
    addBody(box, Body::Dynamic);
    addBehaviour<Recorder>(box);
}

TEST_F(EngineTest, OneFrameRunsItsStepsInOrder) {
    events.clear();
    load([] {
        dropBoxOnGround();
        addBehaviour<Starter>(createObject("starter"));
    });
    EXPECT_EQ(events, (std::vector<std::string>{"create", "routine", "loaded"}));
    // The list is cleared before each frame, so when the loop ends it holds just the frame with
    // the contact. The limit of 120 frames, two seconds, keeps a missed contact from looping for
    // ever.
    for (int i = 0; i < 120 && std::find(events.begin(), events.end(), "contact ground") == events.end(); ++i) {
        events.clear();
        engine().input().push({engine::InputEvent::Type::PressObject, 0, 0, 0, "box", 0});
        frames(1);
        // This release is read in the next frame, ahead of the press pushed there, which puts
        // "release" before "press" in the expected list.
        engine().input().push({engine::InputEvent::Type::ReleaseObject, 0, 0, 0, "box", 0});
    }
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"contact ground", "release", "press", "frame", "routine", "draw"}))
        << "physics events, then input, then frame steps, then routines, then drawing";
}

TEST_F(EngineTest, ContactBeginsOncePerPairAndTriggerEntryOnce) {
    events.clear();
    load([] {
        dropBoxOnGround();
        ObjectRef volume = createObject("volume", {}, {0, 0.5f, 0});
        // The volume reaches from -1 to 2 in height, so the box is inside it from the start and
        // stays there; that still counts as one entry.
        setLocalScale(volume, {3, 3, 3});
        addBody(volume, Body::Trigger);
        addBehaviour<Recorder>(volume);
    });
    // The box rests on the ground for most of these five seconds, so a contact reported anew each
    // frame would give a far higher count.
    frames(300);
    EXPECT_EQ(std::count(events.begin(), events.end(), "contact ground"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "trigger box"), 1);
}

TEST_F(EngineTest, FrameTimeIsClampedAndTheClockFollowsIt) {
    load([] {});
    // A step of 5 s is cut to 0.1 s, and the clock moves on by the shortened step, not by the time
    // passed in.
    engine().runFrame(5.0);
    EXPECT_FLOAT_EQ(frameTime(), 0.1f);
    EXPECT_NEAR(gameClock(), 0.1f, 1e-6f);
}

}  // namespace
}  // namespace bt::testing

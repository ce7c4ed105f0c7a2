/*
 * Feeds pointer and key events into the engine's input queue and checks what they reach once a
 * frame has run. Touched behaviours append to one shared list, so the order of its entries is the
 * order of delivery. The pointer tests turn a block's world position into a pixel, push events
 * there and compare the list after the frame. The key tests follow the held state across a change
 * of scene and from frame to frame.
 */
#include "engine/render/frame.h"
#include "tests/support/engine_test.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/transforms.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;

// Shared by the tests here and not reset by the fixture, so each test that reads it clears it
// first.
std::vector<std::string> pressed;

struct Touched : Behaviour {
    void onPress() override { pressed.push_back("press " + objectName(self())); }
    void onRelease() override { pressed.push_back("release " + objectName(self())); }
};

// The screen point (headless 1280x720) where a world point is seen from the scene's camera.
Vec2 onScreen(engine::Engine& e, Vec3 world) {
    ObjectRef cam = currentCamera();
    Quat q = rotation(cam);
    Vec3 p = position(cam);
    render::CameraView view{{p.x, p.y, p.z}, {q.w, q.x, q.y, q.z}, fieldOfView(cam)};
    float w = static_cast<float>(e.layout().width()), h = static_cast<float>(e.layout().height());
    // The world point goes through view and projection into clip space. Dividing by w below gives
    // -1 to 1 on each axis, which is then scaled to pixels: 0 across becomes 640 of 1280. The
    // vertical axis is flipped because pixel rows count downwards, so 1 becomes row 0.
    glm::vec4 c = render::projectionMatrix(view, w / h) * render::viewMatrix(view) * glm::vec4(world.x, world.y, world.z, 1);
    return {(c.x / c.w + 1) / 2 * w, (1 - c.y / c.w) / 2 * h};
}

void touchable(const char* name, Vec3 at) {
    ObjectRef b = createObject(name, {}, at);
    addMesh(b, Shape::Box, colours::white);
    addBody(b, Body::Static);
    addBehaviour<Touched>(b);
}

void twoBlocksAndACamera() {
    // Seen from here the blocks lie about 11 degrees to either side of world +z, but the camera is
    // turned 20 degrees. Both therefore fall on the same side of the screen's middle, and a pick
    // that ignored the camera's rotation would go wrong.
    ObjectRef cam = createObject("camera", {}, {0, 1, -6}, quatFromEuler({0, 20, 0}));
    addCamera(cam, 60);
    touchable("left", {-1.2f, 1, 0});
    touchable("right", {1.2f, 1, 0});
}

// Queues a press and its release together, without running a frame. The release is 40 pixels to
// the side, so a test also notices if releases were matched by position and not by pointer.
void tap(engine::Engine& e, Vec2 at, int pointer = 0) {
    e.input().push({engine::InputEvent::Type::PointerDown, pointer, at.x, at.y, {}, 0});
    e.input().push({engine::InputEvent::Type::PointerUp, pointer, at.x + 40, at.y, {}, 0});
}

TEST_F(EngineTest, TapPicksTheBlockSeenThereThroughTheCamera) {
    load([] {
        twoBlocksAndACamera();
        // Above and below the camera's height: a ray turned upside down would pick the other.
        touchable("high", {0, 2.4f, 0});
        touchable("low", {0, -0.4f, 0});
    });
    struct Case { const char* name; Vec3 at; };
    for (Case c : {Case{"right", {1.2f, 1, 0}}, {"left", {-1.2f, 1, 0}}, {"high", {0, 2.4f, 0}}, {"low", {0, -0.4f, 0}}}) {
        pressed.clear();
        tap(engine(), onScreen(engine(), c.at));
        // This second tap uses the same pointer number as the first, which works because the first
        // one has already been released in the queue. It must add nothing to the list.
        tap(engine(), {5, 5});  // the sky: nothing
        frames(1);
        EXPECT_EQ(pressed, (std::vector<std::string>{std::string("press ") + c.name, std::string("release ") + c.name}))
            << c.name << ": the release goes to the block the press began on, wherever the finger is";
    }
}

TEST_F(EngineTest, PressOnAWidgetDoesNotReachTheBlockBehindIt) {
    pressed.clear();
    load([] {
        twoBlocksAndACamera();
        ObjectRef cover = createObject("cover");
        addWidget(cover, {{0, 0}, {0, 0}, {}, {}, true});
        addImage(cover, {}, {0, 0, 0, 0.5f});
        // The cover records its presses just as the blocks do, so a press that leaked through
        // would show up as an extra "press right".
        addBehaviour<Touched>(cover);
    });
    tap(engine(), onScreen(engine(), {1.2f, 1, 0}));
    frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"press cover", "release cover"}));
}

TEST_F(EngineTest, SeveralFingersHoldSeveralThingsAtOnce) {
    pressed.clear();
    load(twoBlocksAndACamera);
    Vec2 l = onScreen(engine(), {-1.2f, 1, 0}), r = onScreen(engine(), {1.2f, 1, 0});
    // Each finger has its own pointer number, and a release must go to the object held by that
    // number. Only 1001 is lifted, so the right block gets a press and no release.
    engine().input().push({engine::InputEvent::Type::PointerDown, 1001, l.x, l.y, {}, 0});
    engine().input().push({engine::InputEvent::Type::PointerDown, 1002, r.x, r.y, {}, 0});
    engine().input().push({engine::InputEvent::Type::PointerUp, 1001, l.x, l.y, {}, 0});
    frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"press left", "press right", "release left"}));
}

TEST_F(EngineTest, KeyHeldWhenASceneIsReplacedCountsOnlyAfterItIsPressedAgain) {
    load([] {});
    engine().input().push({engine::InputEvent::Type::KeyDown, 0, 0, 0, "escape", 0});
    frames(1);
    EXPECT_TRUE(engine().input().keyHeld("escape"));
    load([] {});
    EXPECT_FALSE(engine().input().keyHeld("escape")) << "it went down in the scene before";
    // The key has to go up before it can count as newly pressed in this scene, so the pair is
    // queued in this order.
    engine().input().push({engine::InputEvent::Type::KeyUp, 0, 0, 0, "escape", 0});
    engine().input().push({engine::InputEvent::Type::KeyDown, 0, 0, 0, "escape", 0});
    frames(1);
    EXPECT_TRUE(engine().input().keyHeld("escape"));
}

// Records the back key once per frame into a vector owned by the test. The pointer must be set
// before the first onFrame, and the vector must outlive the frames that are run.
struct BackKeyWatcher : Behaviour {
    std::vector<bool>* seen = nullptr;
    void onFrame() override { seen->push_back(backKeyHeld()); }
};

TEST_F(EngineTest, AKeyDownAndUpBetweenTwoFramesIsHeldForOneFrame) {
    std::vector<bool> seen;
    load([&] { addBehaviour<BackKeyWatcher>(createObject("watcher")).seen = &seen; });
    // Drops whatever was recorded while loading, so that the entries line up with the four frames
    // run below.
    seen.clear();
    using T = engine::InputEvent::Type;
    engine().input().push({T::KeyDown, 0, 0, 0, "escape", 0});
    engine().input().push({T::KeyUp, 0, 0, 0, "escape", 0});
    engine().input().push({T::KeyDown, 0, 0, 0, "escape", 0});
    engine().input().push({T::KeyUp, 0, 0, 0, "escape", 0});
    // The queue holds two full presses. Merging them into one frame would give true, false, false,
    // false, and applying all four events at once would give no true at all.
    frames(4);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}))
        << "each press is seen in a frame of its own, then the key is up";
}

}  // namespace
}  // namespace bt::testing

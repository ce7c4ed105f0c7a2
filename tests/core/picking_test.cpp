/*
 * Drives a whole engine with queued pointer and key events and checks what the objects, widgets
 * and behaviours of a loaded scene get to see. A test loads a scene, pushes events, and then runs
 * frames, since the queue is handled only there. Behaviours write into lists that outlive the
 * scene: presses and releases go to one shared list, while gestures and key states go to a list of
 * the test's own, one entry a frame. Points on blocks are projected through the scene's camera,
 * while points on widgets are plain pixels of the 1280x720 headless screen.
 */
#include "engine/core/layout/screen_layout.h"
#include "engine/render/frame.h"
#include "tests/support/engine_test.h"
#include "tests/support/phone_screen.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/transforms.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;

// Shared by the tests here and not emptied by loading a scene, so a test clears it before the
// events it wants to compare.
std::vector<std::string> pressed;

// Writes the name of the object that received the call, which shows where a release was delivered
// even when the finger has moved elsewhere.
struct Touched : Behaviour {
    void onPress() override { pressed.push_back("press " + objectName(self())); }
    void onRelease() override { pressed.push_back("release " + objectName(self())); }
};

// The screen point (headless 1280x720) where a world point is seen from the scene's camera.
Vec2 onScreen(engine::Engine& e, Vec3 world) {
    // The result depends on the camera of the scene now loaded, so call this only after load.
    return seenAt(world, static_cast<float>(e.layout().width()), static_cast<float>(e.layout().height()));
}

// The body is static so that the block stays where the test aims, however many frames run.
void touchable(const char* name, Vec3 at) {
    ObjectRef b = createObject(name, {}, at);
    addMesh(b, Shape::Box, colours::white);
    addBody(b, Body::Static);
    addBehaviour<Touched>(b);
}

void twoBlocksAndACamera() {
    // The camera is turned 20 degrees, so its middle line meets the blocks' plane about 2.2 units
    // to one side (6 x tan 20). Picking that ignored the turn would miss the blocks.
    ObjectRef cam = createObject("camera", {}, {0, 1, -6}, quatFromEuler({0, 20, 0}));
    addCamera(cam, 60);
    touchable("left", {-1.2f, 1, 0});
    touchable("right", {1.2f, 1, 0});
}

// The release lands 40 px from the press. That must stay within a tap's reach, or the pair would
// count as a drag and press nothing; a later test has 50 px beyond it.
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
        // Both taps wait in the queue for the same frame, so the exact comparison below also shows
        // that the second adds nothing and disturbs nothing of the first.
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
        // The last true stretches the widget over the whole screen, so its empty size does not
        // matter. The picture is half transparent and still takes the press.
        addWidget(cover, {{0, 0}, {0, 0}, {}, {}, true});
        addImage(cover, {}, {0, 0, 0, 0.5f});
        addBehaviour<Touched>(cover);
    });
    // Aimed at the right block, which would be pressed if the cover let the event through.
    tap(engine(), onScreen(engine(), {1.2f, 1, 0}));
    frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"press cover", "release cover"}));
}

// Two fingers on the scene itself pinch the view (tests/core/touch_gestures_test.cpp);
// on the interface each holds its own control.
TEST_F(EngineTest, SeveralFingersHoldSeveralThingsAtOnce) {
    pressed.clear();
    load([] {
        for (auto [name, x] : {std::pair{"left", 100.f}, std::pair{"right", 1100.f}}) {
            ObjectRef b = createObject(name);
            // The pictures span x 100 to 220 and 1100 to 1220, both y 500 to 620, so the presses
            // at (160, 560) and (1160, 560) hit their centres.
            addWidget(b, {{0, 0}, {0, 0}, {x, 500}, {120, 120}, false});
            addImage(b, {});
            addButton(b);
            addBehaviour<Touched>(b);
        }
    });
    engine().input().push({engine::InputEvent::Type::PointerDown, 1001, 160, 560, {}, 0});
    engine().input().push({engine::InputEvent::Type::PointerDown, 1002, 1160, 560, {}, 0});
    // Only the first finger lifts. Presses are kept by pointer id, so the second button stays held
    // and no "release right" appears.
    engine().input().push({engine::InputEvent::Type::PointerUp, 1001, 160, 560, {}, 0});
    frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"press left", "press right", "release left"}));
}

TEST_F(EngineTest, KeyHeldWhenASceneIsReplacedCountsOnlyAfterItIsPressedAgain) {
    load([] {});
    engine().input().push({engine::InputEvent::Type::KeyDown, 0, 0, 0, "escape", 0});
    frames(1);
    EXPECT_TRUE(engine().input().keyHeld("escape"));
    // The scene is replaced with no key up in between, so the key is still physically down when it
    // is asked about.
    load([] {});
    EXPECT_FALSE(engine().input().keyHeld("escape")) << "it went down in the scene before";
    // The key up has to come first, so that the key down after it is a new press made in this
    // scene.
    engine().input().push({engine::InputEvent::Type::KeyUp, 0, 0, 0, "escape", 0});
    engine().input().push({engine::InputEvent::Type::KeyDown, 0, 0, 0, "escape", 0});
    frames(1);
    EXPECT_TRUE(engine().input().keyHeld("escape"));
}

// Adds one entry a frame, so an index in the list is a frame number. The pointer is used unchecked
// and must be set before the first frame.
struct BackKeyWatcher : Behaviour {
    std::vector<bool>* seen = nullptr;
    void onFrame() override { seen->push_back(backKeyHeld()); }
};

TEST_F(EngineTest, AKeyDownAndUpBetweenTwoFramesIsHeldForOneFrame) {
    std::vector<bool> seen;
    load([&] { addBehaviour<BackKeyWatcher>(createObject("watcher")).seen = &seen; });
    // Drops whatever was recorded while loading, so that the first entry belongs to the first
    // frame after the events.
    seen.clear();
    using T = engine::InputEvent::Type;
    // Two full presses are queued before a single frame. Handling them all at once would show no
    // press, or one; spreading them out gives true, true, then false.
    engine().input().push({T::KeyDown, 0, 0, 0, "escape", 0});
    engine().input().push({T::KeyUp, 0, 0, 0, "escape", 0});
    engine().input().push({T::KeyDown, 0, 0, 0, "escape", 0});
    engine().input().push({T::KeyUp, 0, 0, 0, "escape", 0});
    frames(4);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}))
        << "each press is seen in a frame of its own, then the key is up";
}

// --- touch: taps near blocks, drags and pinches, touch areas, on-screen keys, safe edges ---

struct GestureWatcher : Behaviour {
    // One gesture a frame, so the tests count back from the end of the list to find a given frame.
    std::vector<ViewGesture>* seen = nullptr;
    void onFrame() override { seen->push_back(viewGesture()); }
};

void oneBlockSeenHeadOn() {
    ObjectRef cam = createObject("camera", {}, {0, 0, -8});
    addCamera(cam, 60);
    touchable("block", {0, 0, 0});
}

void pointer(engine::Engine& e, engine::InputEvent::Type type, int id, float x, float y) {
    e.input().push({type, id, x, y, {}, 0});
}

TEST_F(EngineTest, ATapBesideABlockChoosesItWithinAFingertipAndNothingFurther) {
    load(oneBlockSeenHeadOn);
    // The cases are measured from the projected side and top of the block, so they depend on the
    // reach around it and not on its size on screen.
    Vec2 edge = onScreen(engine(), {0.5f, 0, 0}), top = onScreen(engine(), {0, 0.5f, 0});
    struct Case { const char* name; Vec2 at; bool chosen; };
    // The cases put the reach between 55 px, which still chooses the block, and 70 px, which does
    // not. The press point decides; the 40 px shift of the release plays no part.
    const Case cases[] = {
        {"on it", onScreen(engine(), {0, 0, 0}), true},
        {"just off its side", {edge.x + 20, edge.y}, true},
        {"above it, near the reach", {top.x, top.y - 55}, true},
        {"beyond the reach", {edge.x + 70, edge.y}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressed.clear();
        tap(engine(), c.at);
        frames(1);
        EXPECT_EQ(pressed, c.chosen ? (std::vector<std::string>{"press block", "release block"}) : std::vector<std::string>{});
    }
}

TEST_F(EngineTest, ADragTurnsTheViewAndChoosesNothingWhileAShortWobbleStillTaps) {
    std::vector<ViewGesture> seen;
    load([&] {
        oneBlockSeenHeadOn();
        addBehaviour<GestureWatcher>(createObject("watcher")).seen = &seen;
    });
    using T = engine::InputEvent::Type;
    Vec2 at = onScreen(engine(), {0, 0, 0});
    pressed.clear();
    pointer(engine(), T::PointerDown, 7, at.x, at.y);
    pointer(engine(), T::PointerMove, 7, at.x + 20, at.y);  // within a tap's reach
    frames(1);
    // This move leaves the tap's reach, and the drag is counted from here. The frame therefore
    // still reports 0 instead of jumping by 50.
    pointer(engine(), T::PointerMove, 7, at.x + 50, at.y);  // beyond it: a drag from here on
    frames(1);
    pointer(engine(), T::PointerMove, 7, at.x + 150, at.y + 30);
    // Lifting in the same frame as the last move must not lose that move: the frame reports 150 -
    // 50 = 100 across and 30 down.
    pointer(engine(), T::PointerUp, 7, at.x + 150, at.y + 30);
    frames(1);
    EXPECT_TRUE(pressed.empty()) << "a drag selects nothing";
    // Stops the test if fewer than three frames were seen, as the unsigned index size - 3 would
    // otherwise wrap round.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[seen.size() - 3].drag.x, 0) << "still a tap";
    EXPECT_EQ(seen[seen.size() - 2].drag.x, 0) << "the drag begins where it left the tap's reach, no jump";
    EXPECT_FLOAT_EQ(seen.back().drag.x, 100);
    EXPECT_FLOAT_EQ(seen.back().drag.y, 30);

    pointer(engine(), T::PointerDown, 8, at.x, at.y);
    // About 27 px from the start (25 across, 10 up), still within the reach. The new pointer id
    // starts fresh after the drag.
    pointer(engine(), T::PointerMove, 8, at.x + 25, at.y - 10);
    pointer(engine(), T::PointerUp, 8, at.x + 25, at.y - 10);
    frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"press block", "release block"})) << "a wobbling tap still chooses";
}

TEST_F(EngineTest, TwoFingersPinchTheViewAndNeitherTaps) {
    std::vector<ViewGesture> seen;
    load([&] {
        oneBlockSeenHeadOn();
        addBehaviour<GestureWatcher>(createObject("watcher")).seen = &seen;
    });
    using T = engine::InputEvent::Type;
    pressed.clear();
    pointer(engine(), T::PointerDown, 1, 540, 360);
    pointer(engine(), T::PointerDown, 2, 740, 360);
    frames(1);
    pointer(engine(), T::PointerMove, 2, 940, 360);  // 200 apart, then 400
    frames(1);
    // The pinch is the ratio of the distances between the fingers: 400 / 200 = 2.
    EXPECT_FLOAT_EQ(seen.back().pinch, 2);
    EXPECT_FLOAT_EQ(seen.back().drag.x, 0) << "a pinch is no drag";
    pointer(engine(), T::PointerMove, 1, 740, 360);  // 200 apart again
    pointer(engine(), T::PointerUp, 1, 740, 360);
    pointer(engine(), T::PointerUp, 2, 940, 360);
    frames(1);
    // The ratio is taken against the frame before, 200 / 400 = 0.5; against the start of the pinch
    // it would be 1. The move counts although both fingers lift in this frame.
    EXPECT_FLOAT_EQ(seen.back().pinch, 0.5f);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(EngineTest, AControlTakesPressesWithinAFingertipOfItsPictureAndAboveWhatItStandsOn) {
    std::vector<std::string> clicks;
    load([&] {
        // A panel that clicks, with a small close button at its corner.
        ObjectRef panel = createObject("panel");
        // Centred on the screen, the panel spans x 390 to 890 and y 210 to 510, so its top right
        // corner is (890, 210).
        addWidget(panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 300}, false});
        addImage(panel, {});
        addButton(panel, [&] { clicks.push_back("panel"); });
        ObjectRef close = createObject("close", panel);
        addWidget(close, {{1, 0}, {0.5f, 0.5f}, {-20, 20}, {40, 40}, false});
        addImage(close, {});
        addButton(close, [&] { clicks.push_back("close"); });
        ObjectRef wide = createObject("wide");
        addWidget(wide, {{0, 0}, {0, 0}, {20, 20}, {40, 40}, false});
        addImage(wide, {});
        addButton(wide, [&] { clicks.push_back("wide"); });
        // The picture spans 20 to 60 with its centre at (40, 40). An area of 140 reaches to 110 on
        // each axis, so a press at x 100 still counts.
        setTouchArea(wide, {140, 140});
    });
    // The close button's centre: (890 - 20, 210 + 20) on the 1280x720 headless screen.
    struct Case { const char* name; Vec2 at; const char* click; };
    // The close button's reach ends between 40 and 50 px from its centre. Within it the button
    // wins over the panel, even where the press lies on the panel's own picture.
    const Case cases[] = {
        {"on the close picture", {870, 230}, "close"},
        {"40 px left of the close button, on the panel", {830, 230}, "close"},
        {"50 px left of it", {820, 230}, "panel"},
        {"40 px above it, off the panel", {870, 190}, "close"},
        {"the wide area, 100 px from its small picture", {100, 40}, "wide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        // Press and release share one point, because a click needs the release to be over the
        // control the press began on.
        pointer(engine(), engine::InputEvent::Type::PointerDown, 0, c.at.x, c.at.y);
        pointer(engine(), engine::InputEvent::Type::PointerUp, 0, c.at.x, c.at.y);
        frames(1);
        // Exactly one click is expected, so a press taken by the close button must not also click
        // the panel beneath it.
        EXPECT_EQ(clicks, std::vector<std::string>{c.click});
    }
}

TEST_F(EngineTest, AnOnScreenBackKeyHoldsTheBackKeyForAFrameAndNamesNoKeys) {
    std::vector<bool> seen;
    load([&] {
        addBehaviour<BackKeyWatcher>(createObject("watcher")).seen = &seen;
        ObjectRef back = createObject("back");
        // The picture spans 20 to 108 on both axes, so the touch at (60, 60) is on it.
        addWidget(back, {{0, 0}, {0, 0}, {20, 20}, {88, 88}, false});
        addImage(back, {});
        addKeyButton(back, "escape");
    });
    seen.clear();
    engine().input().push({engine::InputEvent::Type::PointerDown, 3, 60, 60, {}, 0});
    // Down and up arrive before the same frame, and the key must still read as held for that one
    // frame.
    engine().input().push({engine::InputEvent::Type::PointerUp, 3, 60, 60, {}, 0});
    frames(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(engine().input().keyboardUsed()) << "the key hints wait for a key of the keyboard";
    // A real key event, unlike the on-screen key, is what marks the keyboard as used.
    send(engine::InputEvent::Type::KeyDown, "left");
    frames(1);
    EXPECT_TRUE(engine().input().keyboardUsed());
}

TEST_F(EngineTest, WidgetsAtTheEdgesKeepInsideTheSafeAreaAndBackdropsCoverAll) {
    ObjectRef corner, backdrop, centred;
    load([&] {
        corner = createObject("corner");
        addWidget(corner, {{1, 1}, {1, 1}, {-10, -10}, {100, 50}, false});
        backdrop = createObject("backdrop");
        addWidget(backdrop, {{}, {}, {}, {}, true});
        centred = createObject("centred");
        addWidget(centred, {{0.5f, 0}, {0.5f, 0}, {}, {100, 50}, false});
    });
    // The insets are shares of the screen: left, top, right and bottom. They are static, so they
    // hold for every layout until set back.
    engine::ScreenLayout::setSafeInsets({0.05f, 0.1f, 0.05f, 0.02f});
    const engine::ScreenLayout& l = engine().layout();
    Rect c = l.widgetRect(corner), b = l.widgetRect(backdrop), m = l.widgetRect(centred);
    // Set back once the three rectangles are copied, so that no later test inherits them.
    // Rectangles are worked out at each call, which the last check relies on.
    engine::ScreenLayout::setSafeInsets({});
    // The corner widget stands 10 px inside the safe edge: 1280 x 0.95 - 10 = 1206, and below 720
    // x 0.98 - 10 = 695.6.
    EXPECT_FLOAT_EQ(c.x + c.w, 1280 * 0.95f - 10);
    EXPECT_FLOAT_EQ(c.y + c.h, 720 * 0.98f - 10);
    EXPECT_FLOAT_EQ(m.y, 72);
    // Left and right insets are equal, so the middle stays at 640; only the top moves, by 720 x
    // 0.1 = 72.
    EXPECT_FLOAT_EQ(m.x + m.w / 2, 640);
    EXPECT_FLOAT_EQ(b.w, 1280);
    EXPECT_FLOAT_EQ(l.widgetRect(corner).x + 100, 1270) << "without insets the layout is as before";
}

}  // namespace
}  // namespace bt::testing

// The input router on its own: a widget's release goes to the widget its press began on
// and clicks only over it, a tap on the scene presses and releases the object seen there,
// and a key counts only in the scene it went down in.
#include "engine/core/input/input_router.h"
#include "engine/core/scene_list/scene_list.h"
#include "engine/core/layout/screen_layout.h"
#include "platform/behaviour_access.h"
#include "room_test.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using T = engine::InputEvent::Type;

struct Steps : Behaviour {
    std::vector<std::string>* seen = nullptr;
    std::string name;
    void onPress() override { seen->push_back(name + " press"); }
    void onRelease() override { seen->push_back(name + " release"); }
};

class InputRouterTest : public RoomTest {
protected:
    ObjectRef withSteps(const std::string& name, const engine::ObjectParts& parts) {
        ObjectRef r = object(name, parts);
        auto steps = std::make_unique<Steps>();
        steps->seen = &seen;
        steps->name = name;
        BehaviourAccess::bind(*steps, r);
        world.get(r)->behaviours.push_back(std::move(steps));
        return r;
    }
    // A 200 x 100 button in the middle of the 1280 x 720 screen that counts its clicks.
    ObjectRef button(const std::string& name) {
        engine::ObjectParts parts;
        parts.widget = engine::WidgetPart{};
        parts.widget->layout.size = {200, 100};
        parts.button = engine::ButtonPart{[this, name] { seen.push_back(name + " click"); }, 0, {}};
        return withSteps(name, parts);
    }
    void send(T type, float x, float y, const std::string& name = "") {
        router.push(engine::InputEvent{type, 0, x, y, name, 0, {}});
    }
    void route(ObjectRef seenThere = {}) {
        router.route([seenThere](float, float) { return seenThere; });
    }

    engine::NullScreen screen;
    engine::ScreenLayout layout{world, screen};
    engine::SceneList scenes{traceLog()};
    engine::InputRouter router{world, traceLog(), ads(), layout, scenes};
    std::vector<std::string> seen;
};

TEST_F(InputRouterTest, AWidgetsReleaseGoesWhereItsPressBeganAndClicksOnlyOverIt) {
    button("OyunaBasla");
    send(T::PointerDown, 640, 360);
    send(T::PointerUp, 650, 370);
    send(T::PointerDown, 640, 360);
    send(T::PointerUp, 100, 100);  // slid off before lifting
    route();
    EXPECT_EQ(seen, (std::vector<std::string>{"OyunaBasla press", "OyunaBasla release", "OyunaBasla click",
                                              "OyunaBasla press", "OyunaBasla release"}));
}

TEST_F(InputRouterTest, ATapOnTheScenePressesAndReleasesTheObjectSeenThere) {
    engine::ObjectParts parts;
    parts.body = engine::BodyPart{};
    ObjectRef block = withSteps("12", parts);
    send(T::PointerDown, 300, 300);
    send(T::PointerUp, 300 + engine::InputRouter::tapReach / 2, 300);
    route(block);
    EXPECT_EQ(seen, (std::vector<std::string>{"12 press", "12 release"}));
    seen.clear();
    send(T::PointerDown, 300, 300);
    send(T::PointerMove, 300 + 2 * engine::InputRouter::tapReach, 300);  // beyond a tap: a drag from here on
    send(T::PointerMove, 350 + 2 * engine::InputRouter::tapReach, 300);
    route(block);
    EXPECT_EQ(router.gesture().drag.x, 50) << "the view is dragged as far as the finger went since";
    send(T::PointerUp, 350 + 2 * engine::InputRouter::tapReach, 300);
    route(block);
    EXPECT_TRUE(seen.empty()) << "a drag presses nothing";
}

TEST_F(InputRouterTest, AKeyCountsOnlyInTheSceneItWentDownIn) {
    scenes.entered(0);
    send(T::KeyDown, 0, 0, "escape");
    route();
    EXPECT_TRUE(router.keyHeld("escape"));
    scenes.entered(1);
    EXPECT_FALSE(router.keyHeld("escape")) << "still down, but from the last scene";
    send(T::KeyUp, 0, 0, "escape");
    send(T::KeyDown, 0, 0, "escape");
    route();
    EXPECT_TRUE(router.keyHeld("escape"));
}

}  // namespace
}  // namespace bt::testing

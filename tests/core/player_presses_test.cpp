// Presses made on a player's behalf go through the input queue: they arrive in the next
// frame's input step, on the very object given, and refuse what a finger could not touch.
#include "tests/support/engine_test.h"
#include "platform/input.h"
#include "platform/objects.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;

std::vector<std::string> seen;

struct Touched : Behaviour {
    std::string label;
    void onPress() override { seen.push_back("press " + label); }
    void onRelease() override { seen.push_back("release " + label); }
};

ObjectRef block(const std::string& label, Vec3 at) {
    ObjectRef b = createObject("block", {}, at);  // every block has the same name
    addMesh(b, Shape::Box, colours::white);
    addBody(b, Body::Static);
    addBehaviour<Touched>(b).label = label;
    return b;
}

// Presses its target in its frame step and removes it in the same frame, so the press
// meets an object that is gone.
struct PressThenRemove : Behaviour {
    ObjectRef target;
    void onFrame() override {
        if (!target) return;
        pressAsPlayer(target);
        removeObject(target);
        target = {};
    }
};

TEST_F(EngineTest, PlayerPressesArriveNextFrameOnTheObjectGivenAndAButtonClicks) {
    seen.clear();
    ObjectRef first, second, button;
    int clicks = 0;
    load([&] {
        first = block("first", {-2, 0, 0});
        second = block("second", {2, 0, 0});
        button = createObject("button");
        addWidget(button, {{0, 0}, {0, 0}, {}, {100, 50}, false});
        addImage(button, {});
        addButton(button, [&] { ++clicks; });
        addBehaviour<Touched>(button).label = "button";
    });
    pressAsPlayer(second);
    pressAsPlayer(button);
    EXPECT_TRUE(seen.empty()) << "queued, not handled at once";
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"press second", "press button"}));
    releaseAsPlayer(button);
    releaseAsPlayer(second);
    EXPECT_EQ(clicks, 0);
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"press second", "press button", "release button", "release second"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(traced("log").empty());
}

TEST_F(EngineTest, PlayerPressesOnWhatAFingerCannotTouchAreLoggedAndDoNothing) {
    seen.clear();
    ObjectRef hidden, kept;
    load([&] {
        ObjectRef removed = block("removed", {-2, 0, 0});
        addBehaviour<PressThenRemove>(createObject("presser")).target = removed;
        hidden = block("hidden", {0, 0, 0});
        kept = block("kept", {2, 0, 0});
        setActive(hidden, false);
    });
    pressAsPlayer(hidden);
    pressAsPlayer({});
    releaseAsPlayer(kept);  // never pressed
    frames(2);
    EXPECT_TRUE(seen.empty());
    auto lines = [&] {
        std::vector<std::string> out;
        for (const auto& line : traced("log")) out.push_back(field(line, "line"));
        return out;
    };
    const std::vector<std::string> refused{"no object to press: it is gone", "no object \"block\" to press",
                                           "\"block\" is not pressed, nothing to release", "no object \"block\" to press"};
    EXPECT_EQ(lines(), refused) << "none at once; the inactive one, the unpressed release, then the removed one";

    // A press held on an object that is then removed is let go without a word.
    pressAsPlayer(kept);
    frames(1);
    removeObject(kept);
    frames(1);
    releaseAsPlayer(kept);
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"press kept"}));
    EXPECT_EQ(lines(), refused);
}

}  // namespace
}  // namespace bt::testing

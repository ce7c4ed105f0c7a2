/*
 * Sends presses and releases that name an object, as a script does, and checks how they are
 * paired. Recorder behaviours append to a shared list when they are touched, while refused
 * releases show up in the trace's log lines. Events are queued with send and take effect in the
 * next frame, so each batch is followed by frames(1).
 */
#include "tests/support/engine_test.h"
#include "platform/behaviour.h"
#include "platform/objects.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;
using Type = engine::InputEvent::Type;

std::vector<std::string> seen;

struct Recorder : Behaviour {
    void onPress() override { seen.push_back("press " + objectName(self())); }
    void onRelease() override { seen.push_back("release " + objectName(self())); }
};

ObjectRef block(const std::string& name) {
    ObjectRef o = createObject(name);
    addMesh(o, Shape::Box, colours::white);
    addBody(o, Body::Static);
    addBehaviour<Recorder>(o);
    return o;
}

TEST_F(EngineTest, ScriptReleasesFindTheirPressesByName) {
    seen.clear();
    ObjectRef doomed;
    load([&] {
        block("a");
        block("b");
        doomed = block("c");
    });
    for (const char* name : {"a", "b", "a", "c"}) send(Type::PressObject, name);
    frames(1);
    removeObject(doomed);
    frames(1);
    // "a" was pressed twice, so its first two releases match and the third is refused. "c" went
    // away with its press, so its release is refused too. "b" comes last to show that refusals do
    // not disturb a press still held.
    for (const char* name : {"a", "a", "a", "c", "b"}) send(Type::ReleaseObject, name);
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"press a", "press b", "press a", "press c", "release a", "release a",
                                              "release b"}));
    auto logs = traced("log");
    ASSERT_EQ(logs.size(), 2u) << "the third release of \"a\" and the release of the removed \"c\"";
    EXPECT_EQ(field(logs[0], "line"), "\"a\" is not pressed, nothing to release");
    EXPECT_EQ(field(logs[1], "line"), "\"c\" is not pressed, nothing to release");
}

TEST_F(EngineTest, ThousandsOfHeldPressesAreAllReleased) {
    seen.clear();
    load([] { block("a"); });
    constexpr int presses = 5000;
    for (int i = 0; i < presses; ++i) send(Type::PressObject, "a");
    frames(1);
    // The loop runs to presses inclusive and so sends 5001 releases for 5000 presses. The extra
    // one must be logged and must not reach the block.
    for (int i = 0; i <= presses; ++i) send(Type::ReleaseObject, "a");
    frames(1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "release a"), presses);
    EXPECT_EQ(traced("log").size(), 1u) << "only the one release too many";
}

}  // namespace
}  // namespace bt::testing

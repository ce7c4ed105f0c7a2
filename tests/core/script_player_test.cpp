// The script player: actions go to the input router when the frame's clock reaches them,
// in the script's order; screenshots and the quit are handed back to the run, and a dump
// writes the object to the trace (or says it is not there).
#include "engine/core/script/script_player.h"
#include "platform/behaviour.h"
#include "platform/objects.h"
#include "tests/support/engine_test.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

using namespace content;

std::vector<std::string> seen;

struct Recorder : Behaviour {
    void onPress() override { seen.push_back("press " + objectName(self())); }
    void onRelease() override { seen.push_back("release " + objectName(self())); }
};

TEST_F(EngineTest, TheScriptPlayerPlaysEachActionInTheFrameThatReachesIt) {
    seen.clear();
    load([] {
        ObjectRef a = createObject("a");
        addMesh(a, Shape::Box, colours::white);
        addBody(a, Body::Static);
        addBehaviour<Recorder>(a);
    });
    std::string error;
    auto script = engine::parseScript("at 0.01 press object \"a\"\nat 0.02 release object \"a\"\n"
                                      "at 0.05 screenshot \"x.png\"\nat 0.05 dump object \"a\"\n"
                                      "at 0.05 dump object \"gone\"\nat 0.06 quit\nat 1 press object \"a\"\n",
                                      error);
    ASSERT_TRUE(script) << error;
    engine::ScriptPlayer player(std::move(*script));
    struct Frame {
        std::vector<std::string> seen, screenshots;
        bool quit;
    };
    const std::vector<Frame> expected = {
        {{"press a"}, {}, false},
        {{"press a", "release a"}, {}, false},
        {{"press a", "release a"}, {"x.png"}, false},
        {{"press a", "release a"}, {}, true},
        {{"press a", "release a"}, {}, false},
    };
    for (std::size_t f = 0; f < expected.size(); ++f) {
        auto asked = player.play(engine(), engine().clock() + 1.0 / 60);
        frames(1);
        EXPECT_EQ(seen, expected[f].seen) << "frame " << f + 1;
        EXPECT_EQ(asked.screenshots, expected[f].screenshots) << "frame " << f + 1;
        EXPECT_EQ(asked.quit, expected[f].quit) << "frame " << f + 1;
    }
    auto dumps = traced("dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(field(dumps[0], "object"), "a");
    auto logs = traced("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(field(logs[0], "line"), "script: no object \"gone\" to dump");
}

}  // namespace
}  // namespace bt::testing

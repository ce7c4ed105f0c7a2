// The scene list on its own: a load asked for is due once, at the frame's end, the last
// asked winning; an unknown scene is told and asks nothing; a background load is due only
// when it is done and allowed, and a scene entered meanwhile ends it.
#include "engine/core/scene_list/scene_list.h"
#include "engine/core/scene_list/scene_load.h"
#include "room_test.h"

namespace bt::testing {
namespace {

class SceneListAlone : public RoomTest {
protected:
    SceneListAlone() {
        for (const char* name : {"anamenu", "bombaoyunu", "menu2"}) scenes.add(name, [] {});
    }
    engine::SceneList scenes{traceLog()};
};

TEST_F(SceneListAlone, ALoadIsDueOnceTheLastAskedWinningAndAnUnknownOneIsToldOnly) {
    EXPECT_EQ(scenes.index("menu2"), 2);
    EXPECT_EQ(scenes.index("nowhere"), -1);
    scenes.requestLoad(1);
    scenes.requestLoad(2);
    scenes.requestLoad(7);
    EXPECT_EQ(scenes.due(0.1f), 2);
    EXPECT_EQ(scenes.due(0.1f), std::nullopt);
    EXPECT_EQ(traced("log", {{"line", "scene 7 does not exist"}}).size(), 1u);
}

TEST_F(SceneListAlone, ABackgroundLoadIsDueWhenDoneAndAllowedAndEndsWithAnotherScene) {
    auto job = scenes.requestBackgroundLoad(1);
    job->allowActivation(true);
    EXPECT_EQ(scenes.due(0.2f), std::nullopt);
    EXPECT_NEAR(job->progress(), 0.5f, 1e-5f);
    EXPECT_EQ(scenes.due(0.2f), 1);

    auto ended = scenes.requestBackgroundLoad(2);
    ended->allowActivation(true);
    scenes.entered(0);
    EXPECT_EQ(scenes.current(), 0);
    EXPECT_EQ(scenes.due(1.f), std::nullopt) << "the scene entered meanwhile ended it";
    auto unknown = scenes.requestBackgroundLoad(9);
    unknown->allowActivation(true);
    EXPECT_EQ(scenes.due(1.f), std::nullopt);
    EXPECT_FALSE(unknown->isDone()) << "never arrives";
}

}  // namespace
}  // namespace bt::testing

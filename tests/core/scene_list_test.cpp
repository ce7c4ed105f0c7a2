// Loads in the background: the bar fills over a short stretch of game time, the scene
// waits for permission, and an unknown scene is told and never arrives.
#include "tests/support/engine_test.h"
#include "platform/scenes.h"

namespace bt::testing {
namespace {

// Starts each test in "menu" with "match" registered but not loaded. The base SetUp has to come
// first, because the scenes are added to the engine it prepares.
struct BackgroundLoad : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        engine().scenes().add("menu", [] {});
        engine().scenes().add("match", [] {});
        ASSERT_TRUE(load("menu"));
    }
    int match() { return engine().scenes().index("match"); }
};

TEST_F(BackgroundLoad, FillsThenWaitsForPermissionAndEndsWhenItsSceneArrives) {
    auto job = loadSceneInBackground(match());
    // Half the bar in 12 frames means a full bar after about 24, or 0.4 s, so the 60 frames that
    // follow are well past the end.
    frames(12);  // 0.2 s
    EXPECT_NEAR(job->progress(), 0.5f, 0.01f);
    frames(60);
    EXPECT_TRUE(job->isDone());
    EXPECT_EQ(currentSceneIndex(), engine().scenes().index("menu")) << "done, but not allowed yet";
    job->allowActivation(true);
    frames(1);
    EXPECT_EQ(currentSceneIndex(), match());
    EXPECT_EQ(traced("scene", {{"name", "match"}}).size(), 1u);
    frames(30);
    EXPECT_EQ(traced("scene", {{"name", "match"}}).size(), 1u) << "the finished load is not replayed";
}

TEST_F(BackgroundLoad, ALoadAskedForOutrightReplacesTheSceneAndEndsTheBackgroundOne) {
    auto job = loadSceneInBackground(match());
    // Permission is given at once, so only the outright load of "menu" can keep "match" from
    // arriving. The 60 frames below are longer than the background load needs.
    job->allowActivation(true);
    loadScene("menu");
    frames(1);
    frames(60);
    EXPECT_EQ(currentSceneIndex(), engine().scenes().index("menu"));
    EXPECT_EQ(traced("scene", {{"name", "match"}}).size(), 0u);
}

TEST_F(BackgroundLoad, AnUnknownSceneIsToldAndNeverArrives) {
    auto job = loadSceneInBackground(7);
    job->allowActivation(true);
    frames(60);
    EXPECT_FALSE(job->isDone());
    EXPECT_EQ(traced("log", {{"line", "scene 7 does not exist"}}).size(), 1u);
    // The one traced scene is the "menu" loaded in SetUp. Permission alone must not bring in a
    // scene that does not exist.
    EXPECT_EQ(traced("scene").size(), 1u) << "only the first load";
}

}  // namespace
}  // namespace bt::testing

// The screen fade: opaque at the start, clear 1.25 s later, turned around from where it is.
#include "scene_fixture.h"
#include "scenes/overlays.h"
#include "ui/fading.h"

namespace bt::testing {
namespace {

using namespace content;

// Loads a scene whose sole object carries the fade, and keeps a pointer to it for the tests. The
// pointer is owned by the scene and is valid only while that scene stays loaded.
class FadeTest : public SceneTest {
protected:
    Fading* fade = nullptr;
    void SetUp() override {
        SceneTest::SetUp();
        load([this] {
            ObjectRef o = createObject("Fading");
            fade = &addBehaviour<Fading>(o);
            fade->fadeOutTexture = assets::library().fade;
        });
    }
    // The fade is the only thing drawing, so the tint left behind is its own.
    float opacity() { return engine().frames().drawTint.a; }
};

TEST_F(FadeTest, OpensCoveredAndClearsAfterOnePointTwoFiveSeconds) {
    frames(1);
    EXPECT_NEAR(opacity(), 1.f - 0.8f / 60, 1e-5f) << "the first draw starts from fully covered";
    EXPECT_EQ(engine().frames().drawOrder, -1000);
    // Each draw takes off 0.8 / 60, about 0.0133. After 74 draws 0.0133 is left, just above the
    // 0.01 checked, and the 75th reaches zero.
    frames(73);
    EXPECT_GT(opacity(), 0.01f) << "a frame before 1.25 s some cover is left";
    frames(1);
    EXPECT_NEAR(opacity(), 0.f, 1e-5f);
    frames(60);
    EXPECT_EQ(opacity(), 0.f) << "it stays clear and is still drawn";
}

TEST_F(FadeTest, BeginFadeCoversFromTheCurrentOpacityAndReturnsTheRate) {
    frames(30);
    float halfway = opacity();
    // 30 frames at 0.8 per second take off 0.4, which leaves 0.6. The 15 frames after the turn add
    // 0.2, so the fade goes on from 0.6 and does not restart.
    EXPECT_NEAR(halfway, 0.6f, 1e-4f);
    EXPECT_EQ(fade->BeginFade(1), 0.8f);
    frames(15);
    EXPECT_NEAR(opacity(), halfway + 0.2f, 1e-4f);
    // 60 more frames would add 0.8 to an opacity of 0.8, so an exact 1 shows that the value is
    // clamped.
    frames(60);
    EXPECT_EQ(opacity(), 1.f);
    EXPECT_EQ(fade->BeginFade(0), 0.8f);
    frames(10);
    EXPECT_EQ(opacity(), 1.f) << "a direction of 0 freezes it";
}

TEST_F(FadeTest, ALoadedSceneIsRevealedWhateverTheDirectionWas) {
    // Sets the fade towards covered first. Had onSceneLoaded not turned it round, the opacity
    // would still be 1 after the frame.
    fade->BeginFade(1);
    fade->onSceneLoaded();
    frames(1);
    EXPECT_LT(opacity(), 1.f);
}

TEST_F(SceneTest, TheSceneHelperAddsAFadeThatOpensTheScene) {
    load([] { scenes::addScreenFade(); });
    frames(1);
    EXPECT_NEAR(engine().frames().drawTint.a, 1.f - 0.8f / 60, 1e-5f);
}

}  // namespace
}  // namespace bt::testing

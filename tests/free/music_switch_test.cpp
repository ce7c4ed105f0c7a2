// The music switch: music starts with the scene; each touch pauses or resumes it and
// shows the matching picture.
#include "scene_fixture.h"
#include "platform/objects.h"
#include "platform/sound.h"
#include "scenes/overlays.h"

namespace bt::testing {
namespace {

// The scene holds nothing but what addMusicSwitch creates: the "muzik" sound and the "sesackapat"
// widget.
class MusicSwitchTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load([] { scenes::addMusicSwitch(); });
    }
    // Press and release each get a frame, since sending input runs none.
    void touch() {
        pressWidget("sesackapat");
        frames(1);
        releaseWidget("sesackapat");
        frames(1);
    }
    // An empty override means the image still shows the picture it was built with.
    Sprite shown() { return object(findObject("sesackapat"))->image->overrideSprite; }
};

TEST_F(MusicSwitchTest, MusicPlaysLoopedFromTheStart) {
    frames(1);
    ObjectRef music = findObject("muzik");
    EXPECT_TRUE(isSoundPlaying(music));
    EXPECT_TRUE(object(music)->sound->loop);
    EXPECT_EQ(shown(), Sprite{}) << "the switch shows its own music-on picture";
}

TEST_F(MusicSwitchTest, FirstTouchPausesSecondResumes) {
    frames(1);
    touch();
    EXPECT_FALSE(isSoundPlaying(findObject("muzik")));
    EXPECT_EQ(shown(), assets::library().musicOff);
    touch();
    EXPECT_TRUE(isSoundPlaying(findObject("muzik")));
    EXPECT_EQ(shown(), assets::library().musicOn);

    // The trace has no separate word for resuming: the second touch is logged as "play", like the
    // start.
    std::vector<std::string> actions;
    for (const auto& line : traced("sound"))
        if (field(line, "object") == "muzik") actions.push_back(field(line, "action"));
    EXPECT_EQ(actions, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(MusicSwitchTest, EveryCreationStartsWithMusicOn) {
    frames(1);
    touch();
    // The second switch is created while the first is paused. Had the paused state carried over,
    // the touch below would turn the music on instead of off.
    load([] { scenes::addMusicSwitch(); });
    frames(1);
    EXPECT_TRUE(isSoundPlaying(findObject("muzik")));
    touch();
    EXPECT_FALSE(isSoundPlaying(findObject("muzik"))) << "a new switch starts on, so one touch turns it off";
}

}  // namespace
}  // namespace bt::testing

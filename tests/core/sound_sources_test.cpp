// Sound sources on their own: the state kept on the object, what the speaker is asked to
// do, and what the trace records (play, pause and volume; a stop only where the game asks).
#include "engine/core/assets/asset_registry.h"
#include "engine/core/sound/sound_sources.h"
#include "room_test.h"

#include <string>
#include <vector>

namespace bt::testing {
namespace {

// Every voice a new number; each call written down.
struct ListeningSpeaker final : engine::Speaker {
    // In the order they came, so a test can compare the whole conversation and catch a call too
    // many as well as one missing.
    std::vector<std::string> calls;
    std::uint32_t voices = 0;
    // Makes the clip at a rate of 100, so the silent sounds of these tests come out as 100 zero
    // samples.
    std::vector<float> prepareClip(const Synth& synth) const override { return synth(100); }
    // The same number for every clip: "play 7" tells that a clip was played, not which one.
    std::uint32_t addClip(std::vector<float>) override { return 7; }
    std::uint32_t play(std::uint32_t clip, bool, float, bool) override {
        // Counted up before use, so the first voice is 1 and 0 is left to mean that a source has
        // no voice.
        calls.push_back("play " + std::to_string(clip) + " as " + std::to_string(++voices));
        return voices;
    }
    void pause(std::uint32_t v) override { calls.push_back("pause " + std::to_string(v)); }
    void resume(std::uint32_t v) override { calls.push_back("resume " + std::to_string(v)); }
    void stop(std::uint32_t v) override { calls.push_back("stop " + std::to_string(v)); }
    void setVolume(std::uint32_t v, float) override { calls.push_back("volume " + std::to_string(v)); }
};

class SoundSourcesTest : public RoomTest {
protected:
    SoundSourcesTest() {
        engine::ObjectParts parts;
        parts.sound = engine::SoundPart{};
        parts.sound->clip = assets.addSound("tick", [](int rate) { return std::vector<float>(rate, 0.f); });
        source = object("siraSes", parts);
    }
    // Reads the part afresh from the world each time. The source must be alive and have a sound,
    // as neither is checked.
    const engine::SoundPart& part() { return *world.get(source)->sound; }
    engine::SoundSources& room() { return sounds; }

    engine::NullScreen screen;
    ListeningSpeaker speaker;
    // Members are built in the order declared: the registry takes the screen and speaker above it,
    // and the sources take the registry, so these lines cannot be reordered freely.
    engine::AssetRegistry assets{screen, speaker};
    engine::SoundSources sounds{world, traceLog(), assets, speaker};
    ObjectRef source;
};

// Made late, a sound's first play waits for a frame to be drawn and starts at the next
// frame's start; one stopped in the meantime never starts, and a made clip plays at once.
TEST_F(SoundSourcesTest, AFirstPlayMadeLateStartsAfterTheFrameIsDrawn) {
    assets.makeSoundsLate();
    room().play(source);
    // The object counts as playing from the moment it is asked, though the speaker has heard
    // nothing yet.
    EXPECT_TRUE(part().playing);
    room().startDue();
    EXPECT_TRUE(speaker.calls.empty()) << "no frame drawn yet";
    room().drawn();
    EXPECT_TRUE(speaker.calls.empty());
    room().startDue();
    EXPECT_EQ(speaker.calls, (std::vector<std::string>{"play 7 as 1"}));
    EXPECT_EQ(part().voice, 1u);

    room().stop(source);
    room().play(source);  // the clip is made now
    EXPECT_EQ(speaker.calls.back(), "play 7 as 2");

    engine::ObjectParts parts;
    parts.sound = engine::SoundPart{};
    // A clip of its own, because "tick" has been made by now and would play at once.
    parts.sound->clip = assets.addSound("chime", [](int rate) { return std::vector<float>(rate, 0.f); });
    ObjectRef chime = object("chime", parts);
    room().play(chime);
    room().stop(chime);
    room().drawn();
    room().startDue();
    // The three are "play 7 as 1", "stop 1" and "play 7 as 2", all from the first source. The
    // chime adds not even a stop, having never had a voice.
    EXPECT_EQ(speaker.calls.size(), 3u) << "stopped before it started";
    EXPECT_FALSE(world.get(chime)->sound->playing);
}

TEST_F(SoundSourcesTest, PauseThenPlayResumesTheVoiceAndPlayingAgainRestartsIt) {
    room().play(source);
    EXPECT_TRUE(part().playing);
    room().pause(source);
    EXPECT_FALSE(part().playing);
    room().play(source);
    // Already playing, so this one ends voice 1 and starts voice 2, where the play before it only
    // resumed voice 1.
    room().play(source);
    room().setVolume(source, 0.5f);
    room().stop(source);
    EXPECT_FALSE(part().playing);
    EXPECT_EQ(part().voice, 0u);
    EXPECT_EQ(speaker.calls, (std::vector<std::string>{"play 7 as 1", "pause 1", "resume 1", "stop 1", "play 7 as 2",
                                                        "volume 2", "stop 2"}));
    std::vector<std::string> actions;
    // The resume and the restart are both traced as "play", which makes three of them, and the
    // stop inside the restart leaves no line.
    for (const auto& line : traced("sound")) actions.push_back(field(line, "action"));
    EXPECT_EQ(actions, (std::vector<std::string>{"play", "pause", "play", "play", "volume"})) << "the room traces no stop";
}

TEST_F(SoundSourcesTest, NoneAnObjectWithoutASourceAndAStaleHandleAskNothing) {
    ObjectRef silent = object("sessiz");
    // Copies the source's parts, sound included, so after the destroy only the stale handle can be
    // what keeps the calls from acting.
    ObjectRef gone = object("gone", *world.get(source));
    world.destroy(gone);
    for (ObjectRef r : {ObjectRef{}, silent, gone}) {
        room().play(r);
        room().pause(r);
        room().setVolume(r, 0.2f);
        room().stop(r);
    }
    EXPECT_TRUE(speaker.calls.empty());
    EXPECT_TRUE(traced("sound").empty());
}

TEST_F(SoundSourcesTest, StopAllEndsEverySourceOfTheSceneUntraced) {
    engine::ObjectParts parts;
    // A copy of the part: both objects share the clip, but each keeps its own playing state.
    parts.sound = world.get(source)->sound;
    ObjectRef other = object("muzik", parts);
    room().play(source);
    room().play(other);
    room().stopAll();
    EXPECT_FALSE(part().playing);
    EXPECT_FALSE(world.get(other)->sound->playing);
    EXPECT_EQ(traced("sound").size(), 2u) << "the two plays only";
}

}  // namespace
}  // namespace bt::testing

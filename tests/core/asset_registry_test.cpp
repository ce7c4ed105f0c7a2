// Sprites and sound clips are made on first use, once, and only where they can be
// shown or heard; none and unknown ids read as none.
#include "engine/core/assets/asset_registry.h"

#include <gtest/gtest.h>

namespace bt::testing {
namespace {

// A screen and speaker that count what they are asked to make.
struct CountingScreen : engine::Screen {
    // Doubles as the last id handed out. It is incremented before use, so the first id is 1 and 0
    // stays free to mean none.
    int made = 0;
    int width() const override { return 640; }
    int height() const override { return 360; }
    std::uint32_t makeTexture(const std::function<content::Picture()>& draw) override {
        content::Picture p = draw();
        // An empty picture yields 0 and leaves the count alone, so made counts only pictures that
        // became textures.
        return p.width > 0 ? static_cast<std::uint32_t>(++made) : 0;
    }
    bool present(const std::function<void(render::Frame&)>&) override { return false; }
    void presentAgain() override {}
};

struct CountingSpeaker : engine::Speaker {
    int made = 0;
    // The rate is fixed, so lengths can be worked out: a synth returning rate / 100 samples gives
    // 480.
    std::vector<float> prepareClip(const Synth& synth) const override { return synth(48000); }
    std::uint32_t addClip(std::vector<float> samples) override { return samples.empty() ? 0 : static_cast<std::uint32_t>(++made); }
    std::uint32_t play(std::uint32_t, bool, float, bool) override { return 0; }
    void pause(std::uint32_t) override {}
    void resume(std::uint32_t) override {}
    void stop(std::uint32_t) override {}
    void setVolume(std::uint32_t, float) override {}
};

content::Picture onePixel() { return {1, 1, {255, 255, 255, 255}}; }

// The counters are read between the calls, since a returned id alone can't show whether the
// picture was drawn again to get it.
TEST(AssetRegistry, EachAssetIsMadeOnceOnFirstUse) {
    CountingScreen screen;
    CountingSpeaker speaker;
    engine::AssetRegistry assets(screen, speaker);
    Sprite a = assets.addSprite("a", onePixel);
    Sprite b = assets.addSprite("b", onePixel);
    content::SoundClip click = assets.addSound("click", [](int rate) { return std::vector<float>(rate / 100, 0.5f); });
    EXPECT_EQ(screen.made, 0) << "nothing is drawn before it is shown";

    std::uint32_t first = assets.texture(a);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(assets.texture(a), first) << "the texture is kept, not drawn again every frame";
    EXPECT_NE(assets.texture(b), first);
    EXPECT_EQ(screen.made, 2);

    EXPECT_NE(assets.clip(click), 0u);
    assets.clip(click);
    EXPECT_EQ(speaker.made, 1);
    EXPECT_EQ(assets.spriteName(b), "b");
}

// Keeps every texture's picture, as the screen was handed it.
struct RecordingScreen : CountingScreen {
    // The id is the size after the push, so the picture behind an id is at textures[id - 1].
    std::vector<content::Picture> textures;
    std::uint32_t makeTexture(const std::function<content::Picture()>& draw) override {
        textures.push_back(draw());
        return static_cast<std::uint32_t>(textures.size());
    }
};

TEST(AssetRegistry, PicturesDrawnSideBySideAreThePicturesDrawnOneByOne) {
    // Each picture is recognisable by both its length and its bytes: n = 2 gives 2 * 2 * 4 = 16
    // bytes, each of value 2. A mix-up between two sprites therefore can't compare equal.
    auto square = [](int n) {
        return [n] { return content::Picture{n, n, std::vector<std::uint8_t>(static_cast<std::size_t>(n * n * 4), static_cast<std::uint8_t>(n))}; };
    };
    RecordingScreen alone, together;
    CountingSpeaker speaker;
    engine::AssetRegistry oneByOne(alone, speaker), sideBySide(together, speaker);
    std::vector<Sprite> first, second;
    for (int n = 1; n <= 6; ++n) {
        std::string name = "p";
        name += std::to_string(n);
        first.push_back(oneByOne.addSprite(name, square(n)));
        second.push_back(sideBySide.addSprite(name, square(n)));
    }
    sideBySide.texture(second[2]);  // shown before: not drawn again
    // Of these nine entries one repeats, one was already drawn, one is none and one is unknown.
    // The five left, with the picture drawn above, make the six expected.
    sideBySide.makeTextures({second[5], second[0], Sprite{}, second[5], second[2], Sprite{99}, second[3], second[1], second[4]});
    EXPECT_EQ(together.textures.size(), 6u) << "each picture is drawn once";
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Ids differ between the two registries, because second[2] was drawn first in one and the
        // other draws in the order of this loop. The test therefore looks up each picture through
        // its own registry's id and compares the bytes, not the ids.
        const std::uint32_t id = sideBySide.texture(second[k]);
        ASSERT_NE(id, 0u);
        EXPECT_EQ(together.textures[id - 1].rgba, alone.textures[oneByOne.texture(first[k]) - 1].rgba) << k;
    }
    // Reading the ids in the loop must not have drawn anything more.
    EXPECT_EQ(together.textures.size(), 6u);
}

// Keeps every clip's samples, as the speaker was handed them.
struct RecordingSpeaker : CountingSpeaker {
    // Indexed like the recorded textures: the clip with id 1 is at position 0.
    std::vector<std::vector<float>> clips;
    std::uint32_t addClip(std::vector<float> samples) override {
        clips.push_back(std::move(samples));
        return static_cast<std::uint32_t>(clips.size());
    }
};

TEST(AssetRegistry, SoundsMadeAheadAreTheSamplesMadeOnFirstUse) {
    // Sounds of different lengths and values, so a clip handed the wrong samples shows.
    auto synth = [](int n) { return [n](int rate) { return std::vector<float>(static_cast<std::size_t>(rate / 1000 * n), 0.1f * static_cast<float>(n)); }; };
    CountingScreen screen;
    RecordingSpeaker fresh, ahead;
    engine::AssetRegistry onFirstUse(screen, fresh), madeAhead(screen, ahead);
    std::vector<content::SoundClip> first, second;
    // At 48000 samples a second, sound n has 48 * n samples of 0.1 * n, so n = 3 gives 144 samples
    // of about 0.3.
    for (int n = 1; n <= 5; ++n) {
        std::string name = "s";
        name += std::to_string(n);
        first.push_back(onFirstUse.addSound(name, synth(n)));
        second.push_back(madeAhead.addSound(name, synth(n)));
    }
    madeAhead.clip(second[3]);  // heard before the rest are made ahead: made once, not again
    // Covers the sounds registered so far. One of the five already has its clip, so this call has
    // four left to make.
    madeAhead.makeSoundsAhead();
    content::SoundClip late = madeAhead.addSound("late", synth(7));  // registered after: made on first use
    // The order is shuffled on purpose of the comparison: the registry working on first use
    // numbers its clips in this order, so its ids can't be assumed to match those of the other
    // registry.
    for (int k : {4, 0, 3, 2, 1}) {
        EXPECT_NE(madeAhead.clip(second[static_cast<std::size_t>(k)]), 0u);
        EXPECT_NE(onFirstUse.clip(first[static_cast<std::size_t>(k)]), 0u);
    }
    EXPECT_NE(madeAhead.clip(late), 0u);
    // Five sounds registered before the call and the late one; asking for each clip in the loop
    // added none.
    ASSERT_EQ(ahead.clips.size(), 6u) << "each sound is made once";
    for (int k : {4, 0, 3, 2, 1})
        EXPECT_EQ(ahead.clips[madeAhead.clip(second[static_cast<std::size_t>(k)]) - 1],
                  fresh.clips[onFirstUse.clip(first[static_cast<std::size_t>(k)]) - 1]) << k;
    // The synth is run again here at the speaker's rate to get the expected samples: 48 * 7 = 336
    // of them.
    EXPECT_EQ(ahead.clips[madeAhead.clip(late) - 1], synth(7)(48000));
}

TEST(AssetRegistry, NoneAndUnknownAssetsReadAsNone) {
    CountingScreen screen;
    CountingSpeaker speaker;
    engine::AssetRegistry assets(screen, speaker);
    assets.addSprite("a", onePixel);
    // Only one sprite is registered, so 99 lies far outside the known ids, while a default handle
    // stands for none.
    for (Sprite s : {Sprite{}, Sprite{99}}) EXPECT_EQ(assets.texture(s), 0u);
    for (content::SoundClip c : {content::SoundClip{}, content::SoundClip{99}}) EXPECT_EQ(assets.clip(c), 0u);
    EXPECT_EQ(assets.spriteName(Sprite{99}), "");
    // Both counters only ever grow from 0, so a sum of 0 proves that neither the screen nor the
    // speaker was asked to keep anything.
    EXPECT_EQ(screen.made + speaker.made, 0);
}

TEST(AssetRegistry, TheNullScreenAndSpeakerNeverMakeAnything) {
    engine::NullScreen screen;
    engine::NullSpeaker speaker;
    engine::AssetRegistry assets(screen, speaker);
    // The flags are set inside the makers. An id of 0 could also come from a maker that ran and
    // had its result refused, so the flags are what show that neither ran.
    bool drawn = false, synthesised = false;
    Sprite s = assets.addSprite("s", [&] { drawn = true; return onePixel(); });
    content::SoundClip c = assets.addSound("c", [&](int) { synthesised = true; return std::vector<float>(10, 0.f); });
    EXPECT_EQ(assets.texture(s), 0u);
    EXPECT_EQ(assets.clip(c), 0u);
    EXPECT_FALSE(drawn) << "headless runs never pay for pictures";
    EXPECT_FALSE(synthesised);
}

}  // namespace
}  // namespace bt::testing

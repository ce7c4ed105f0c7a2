#pragma once
// What the game is shown and heard through. A windowed run has a window and, when the
// device opens, a mixer; a headless or muted run has the null ones below, chosen once
// when the engine starts, so nothing else asks whether there is a screen or a speaker.
#include "platform/content.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bt::render { struct Frame; }

namespace bt::engine {

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() const = 0;   // pixels
    virtual int height() const = 0;
    // A texture drawn by draw, 0 for none; a screen that shows nothing never calls draw.
    virtual std::uint32_t makeTexture(const std::function<content::Picture()>& draw) = 0;
    // Builds a frame with build and shows it; false, without calling build, when nothing is shown.
    virtual bool present(const std::function<void(render::Frame&)>& build) = 0;
    // Shows the last frame again, unchanged (a screenshot after the run); none shown: nothing.
    virtual void presentAgain() = 0;
};

class Speaker {
public:
    using Synth = std::function<std::vector<float>(int rate)>;
    virtual ~Speaker() = default;
    // The samples synth makes at the speaker's rate, laid out as the speaker plays them;
    // empty for none. Safe on any thread while the speaker lives, so clips can be made ahead.
    virtual std::vector<float> prepareClip(const Synth& synth) const = 0;
    // A clip of samples from prepareClip, 0 for none.
    virtual std::uint32_t addClip(std::vector<float> prepared) = 0;
    // A voice playing clip, 0 for none; every call on voice 0 or an ended voice does nothing.
    virtual std::uint32_t play(std::uint32_t clip, bool loop, float volume, bool ducksOthers) = 0;
    virtual void pause(std::uint32_t voice) = 0;
    virtual void resume(std::uint32_t voice) = 0;
    virtual void stop(std::uint32_t voice) = 0;
    virtual void setVolume(std::uint32_t voice, float volume) = 0;
};

// Headless: the reference 1280 x 720 screen on which nothing is drawn.
class NullScreen final : public Screen {
public:
    static constexpr int defaultWidth = 1280, defaultHeight = 720;
    int width() const override { return defaultWidth; }
    int height() const override { return defaultHeight; }
    std::uint32_t makeTexture(const std::function<content::Picture()>&) override { return 0; }
    bool present(const std::function<void(render::Frame&)>&) override { return false; }
    void presentAgain() override {}
};

// Muted: every sound keeps its state and trace, and none is heard.
class NullSpeaker final : public Speaker {
public:
    std::vector<float> prepareClip(const Synth&) const override { return {}; }
    std::uint32_t addClip(std::vector<float>) override { return 0; }
    std::uint32_t play(std::uint32_t, bool, float, bool) override { return 0; }
    void pause(std::uint32_t) override {}
    void resume(std::uint32_t) override {}
    void stop(std::uint32_t) override {}
    void setVolume(std::uint32_t, float) override {}
};

}  // namespace bt::engine

#pragma once
// The speaker of a run whose audio device opened: sounds played by the mixer.
#include "engine/core/devices/backends.h"

namespace bt::sdl {

class Mixer;

class MixerSpeaker final : public engine::Speaker {
public:
    explicit MixerSpeaker(Mixer& mixer) : mixer_(mixer) {}  // open, and outliving the speaker
    std::vector<float> prepareClip(const Synth& synth) const override;
    std::uint32_t addClip(std::vector<float> prepared) override;
    std::uint32_t play(std::uint32_t clip, bool loop, float volume, bool ducksOthers) override;
    void pause(std::uint32_t voice) override;
    void resume(std::uint32_t voice) override;
    void stop(std::uint32_t voice) override;
    void setVolume(std::uint32_t voice, float volume) override;

private:
    Mixer& mixer_;
};

}  // namespace bt::sdl

/*
 * Forwards the engine's speaker calls to the mixer and hands its clip and voice ids back
 * unchanged, so 0 still means none.
 */
#include "engine/backends/sdl/mixer_speaker.h"

#include "engine/backends/sdl/mixer.h"

namespace bt::sdl {

// The synth gets the device's own rate, and interleave() is const, so addClip() is the step that
// changes the mixer.
std::vector<float> MixerSpeaker::prepareClip(const Synth& synth) const { return mixer_.interleave(synth(mixer_.rate())); }
std::uint32_t MixerSpeaker::addClip(std::vector<float> prepared) { return mixer_.addInterleavedClip(std::move(prepared)); }
std::uint32_t MixerSpeaker::play(std::uint32_t clip, bool loop, float volume, bool ducksOthers) {
    return mixer_.play(clip, loop, volume, ducksOthers);
}
void MixerSpeaker::pause(std::uint32_t voice) { mixer_.pause(voice); }
void MixerSpeaker::resume(std::uint32_t voice) { mixer_.resume(voice); }
void MixerSpeaker::stop(std::uint32_t voice) { mixer_.stop(voice); }
void MixerSpeaker::setVolume(std::uint32_t voice, float volume) { mixer_.setVolume(voice, volume); }

}  // namespace bt::sdl

#include "engine/backends/sdl/mixer.h"

#include "engine/audio/limiter.h"
#include "engine/portable/threads.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

namespace bt::sdl {

using audio::Limiter;

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr float kGlideSeconds = 0.010f;

// SDL_mixer drives a single device per process.
bool deviceTaken = false;

float clampUnit(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }

float clampSample(float v) { return v > -1 ? (v < 1 ? v : 1.0f) : (v <= -1 ? -1.0f : 0.0f); }

// Under a voice that ducks the others they drop to this gain, quickly, for the loud part
// of its clip, then come back slowly, as a mix engineer rides the faders under a blast.
constexpr float kDuckedGain = 0.3f;  // about -10 dB
constexpr float kDuckAttackSeconds = 0.03f;
constexpr float kDuckHoldShare = 0.5f;  // of the ducking clip's length
constexpr float kDuckReleaseSeconds = 0.8f;

}  // namespace

// Runs on the audio thread with the device locked, once per mixed buffer.
void Mixer::finishMix(void* self, std::uint8_t* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(self);
    Limiter& l = *mixer->limiter_;
    const auto frames = static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(l.channels());
    l.process(reinterpret_cast<float*>(stream), frames);
    std::lock_guard<std::mutex> guard(mixer->lock_);
    mixer->mixedFrames_ += frames;
}

float Mixer::duckGain(std::uint64_t frame) const {
    if (duckEnd_ == 0 || frame < duckStart_) return 1;
    const auto rate = static_cast<float>(rate_);
    const float since = static_cast<float>(frame - duckStart_) / rate;
    if (since < kDuckAttackSeconds) return 1 + (kDuckedGain - 1) * since / kDuckAttackSeconds;
    if (frame < duckEnd_) return kDuckedGain;
    const float after = static_cast<float>(frame - duckEnd_) / rate;
    return after >= kDuckReleaseSeconds ? 1 : kDuckedGain + (1 - kDuckedGain) * after / kDuckReleaseSeconds;
}

// Samples in the device's layout, which SDL_mixer plays in place.
struct Mixer::Clip {
    std::vector<float> interleaved;
    Mix_Chunk chunk{};
};

Mixer::Mixer() = default;

Mixer::~Mixer() { close(); }

bool Mixer::open(std::string& message) {
    if (open_) return true;
    if (deviceTaken) {
        message = "the audio device is already in use by another mixer";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        message = std::string("no audio device (") + SDL_GetError() + ")";
        return false;
    }
    // Mixing in float keeps the gain glide simple; SDL converts to whatever the
    // hardware takes, while rate and channel count follow the device.
    if (Mix_OpenAudioDevice(kWantedRate, AUDIO_F32SYS, kWantedChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        message = std::string("cannot open the audio device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(kVoices);
    voices_ = {};
    // The last stage of the mix, after every voice is summed.
    limiter_ = std::make_unique<Limiter>(rate_, channels_);
    Mix_SetPostMix(&Mixer::finishMix, this);
    open_ = true;
    deviceTaken = true;
    return true;
}

bool Mixer::isOpen() const { return open_; }

int Mixer::rate() const { return rate_; }

ClipId Mixer::addClip(std::vector<float> monoSamples) { return addInterleavedClip(interleave(monoSamples)); }

std::vector<float> Mixer::interleave(const std::vector<float>& monoSamples) const {
    if (!open_ || monoSamples.empty()) return {};
    const auto channels = static_cast<std::size_t>(channels_);
    // SDL_mixer measures a clip in 32-bit byte counts.
    if (monoSamples.size() > std::numeric_limits<Uint32>::max() / (sizeof(float) * channels)) return {};
    std::vector<float> interleaved(monoSamples.size() * channels);
    for (std::size_t i = 0; i < monoSamples.size(); ++i) {
        std::fill_n(interleaved.begin() + static_cast<std::ptrdiff_t>(i * channels), channels,
                    clampSample(monoSamples[i]));
    }
    return interleaved;
}

ClipId Mixer::addInterleavedClip(std::vector<float> samples) {
    const auto channels = static_cast<std::size_t>(channels_);
    if (!open_ || samples.empty() || samples.size() % channels != 0 ||
        samples.size() > std::numeric_limits<Uint32>::max() / sizeof(float))
        return 0;
    auto clip = std::make_unique<Clip>();
    clip->interleaved = std::move(samples);
    clip->chunk.allocated = 0;
    clip->chunk.abuf = reinterpret_cast<Uint8*>(clip->interleaved.data());
    clip->chunk.alen = static_cast<Uint32>(clip->interleaved.size() * sizeof(float));
    clip->chunk.volume = MIX_MAX_VOLUME;
    clips_.push_back(std::move(clip));
    return static_cast<ClipId>(clips_.size());
}

VoiceId Mixer::play(ClipId clip, bool loop, float volume, bool ducksOthers) {
    if (!open_ || clip == 0 || clip > clips_.size()) return 0;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    const VoiceId id = ++serial_ * kVoices + static_cast<VoiceId>(channel);
    {
        std::lock_guard<std::mutex> guard(lock_);
        Voice& v = voices_[static_cast<std::size_t>(channel)];
        v = Voice{};
        v.id = id;
        v.volume = clampUnit(volume);
        v.gain = v.target = v.volume;
        v.ducks = ducksOthers;
        if (ducksOthers) {
            const Clip& c = *clips_[clip - 1];
            const auto frames = c.interleaved.size() / static_cast<std::size_t>(channels_);
            duckStart_ = mixedFrames_;
            duckEnd_ = mixedFrames_ + static_cast<std::uint64_t>(static_cast<float>(frames) * kDuckHoldShare) + 1;
        }
    }
    // The gain stage must be in place before the first buffer of the voice is mixed.
    Mix_RegisterEffect(channel, &Mixer::applyGain, nullptr, this);
    if (Mix_PlayChannel(channel, &clips_[clip - 1]->chunk, loop ? -1 : 0) < 0) {
        Mix_UnregisterAllEffects(channel);
        std::lock_guard<std::mutex> guard(lock_);
        voices_[static_cast<std::size_t>(channel)].id = 0;
        return 0;
    }
    return id;
}

void Mixer::pause(VoiceId voice) {
    std::lock_guard<std::mutex> guard(lock_);
    const int channel = channelOf(voice);
    if (channel < 0) return;
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    if (v.pending != Pending::None) return;
    v.pending = Pending::Pause;
    glideTo(v, 0);
}

void Mixer::resume(VoiceId voice) {
    bool wasHeld = false;
    int channel = -1;
    {
        std::lock_guard<std::mutex> guard(lock_);
        channel = channelOf(voice);
        if (channel < 0) return;
        Voice& v = voices_[static_cast<std::size_t>(channel)];
        if (v.pending != Pending::Pause) return;
        wasHeld = v.held;
        v.pending = Pending::None;
        v.held = false;
        glideTo(v, v.volume);
    }
    if (wasHeld) Mix_Resume(channel);
}

void Mixer::stop(VoiceId voice) {
    bool wasHeld = false;
    int channel = -1;
    {
        std::lock_guard<std::mutex> guard(lock_);
        channel = channelOf(voice);
        if (channel < 0) return;
        Voice& v = voices_[static_cast<std::size_t>(channel)];
        if (v.pending == Pending::Stop) return;
        wasHeld = v.held;
        v.pending = Pending::Stop;
        glideTo(v, 0);
    }
    // A held voice is silent already and gets no more buffers to fade in.
    if (wasHeld) Mix_HaltChannel(channel);
}

void Mixer::setVolume(VoiceId voice, float volume) {
    std::lock_guard<std::mutex> guard(lock_);
    const int channel = channelOf(voice);
    if (channel < 0) return;
    Voice& v = voices_[static_cast<std::size_t>(channel)];
    v.volume = clampUnit(volume);
    if (v.pending == Pending::None) glideTo(v, v.volume);
}

bool Mixer::isPlaying(VoiceId voice) const {
    int channel = -1;
    {
        std::lock_guard<std::mutex> guard(lock_);
        channel = channelOf(voice);
        if (channel < 0 || voices_[static_cast<std::size_t>(channel)].pending != Pending::None) return false;
    }
    return Mix_Playing(channel) != 0;
}

void Mixer::close() {
    if (closing_.joinable()) {
        closing_.join();
        release();
        return;
    }
    if (!open_) return;
    Mix_CloseAudio();
    release();
}

void Mixer::beginClose() {
    if (!open_) return;
#if BT_HAS_THREADS
    // Nothing of ours is mixed any more; SDL waits out two buffers before the device closes.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    try {
        closing_ = std::thread([] { Mix_CloseAudio(); });
        open_ = false;
        return;
    } catch (const std::system_error&) {
    }
#endif
    close();
}

// What is left once the device is closed; the audio subsystem is let go on this thread.
void Mixer::release() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    limiter_.reset();
    clips_.clear();
    voices_ = {};
    open_ = false;
    rate_ = 0;
    channels_ = 0;
    deviceTaken = false;
}

void Mixer::glideTo(Voice& v, float target) const {
    v.target = target;
    v.step = std::max(std::fabs(target - v.gain), 1e-6f) / (kGlideSeconds * static_cast<float>(rate_));
}

int Mixer::channelOf(VoiceId voice) const {
    if (!open_ || voice == 0) return -1;
    const auto channel = static_cast<std::size_t>(voice % kVoices);
    return voices_[channel].id == voice ? static_cast<int>(channel) : -1;
}

// Runs on the audio thread with the device locked, once per buffer of each voice.
void Mixer::applyGain(int channel, void* stream, int bytes, void* self) {
    auto* mixer = static_cast<Mixer*>(self);
    std::lock_guard<std::mutex> guard(mixer->lock_);
    Voice& v = mixer->voices_[static_cast<std::size_t>(channel)];
    auto* samples = static_cast<float*>(stream);
    const int channels = mixer->channels_;
    const int frames = bytes / static_cast<int>(sizeof(float)) / channels;
    for (int f = 0; f < frames; ++f) {
        if (v.gain < v.target) {
            v.gain = std::min(v.gain + v.step, v.target);
        } else if (v.gain > v.target) {
            v.gain = std::max(v.gain - v.step, v.target);
        }
        const float g = v.ducks ? v.gain : v.gain * mixer->duckGain(mixer->mixedFrames_ + static_cast<std::uint64_t>(f));
        for (int c = 0; c < channels; ++c) samples[f * channels + c] *= g;
    }
    if (v.gain > 0 || v.held || v.pending == Pending::None) return;
    // The fade-out is complete: hold or end the voice. Halting here would free this
    // very effect while SDL_mixer walks its list, so the stop goes through expiry.
    v.held = true;
    if (v.pending == Pending::Pause) {
        Mix_Pause(channel);
    } else {
        Mix_ExpireChannel(channel, 1);
    }
}

}  // namespace bt::sdl

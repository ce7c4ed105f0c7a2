#pragma once
// Sound output through SDL_mixer: clips of mono samples played on several voices at once. Every
// change of loudness (volume, pause, resume, stop) glides over about 10 ms so
// nothing clicks, and a limiter on the summed mix keeps it below full scale. Without
// a device every call is a harmless no-op.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bt::audio { class Limiter; }

namespace bt::sdl {

using ClipId = std::uint32_t;   // 0 is none
using VoiceId = std::uint32_t;  // 0 is none; a finished voice's id stays invalid

class Mixer {
public:
    static constexpr int kVoices = 32;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Opens the default device. Returns false and sets `message` to a short reason
    // (no device, or another mixer holds it); the caller then goes on muted.
    bool open(std::string& message);
    bool isOpen() const;
    // Sample rate of the device in Hz; 0 while closed.
    int rate() const;
    // Takes mono samples in -1..1 at rate(); kept until close(). 0 when closed or empty.
    ClipId addClip(std::vector<float> monoSamples);
    // The two halves of addClip, so the first can run on another thread while the mixer
    // stays open: mono samples laid out for the device (empty when closed, empty or too
    // long), and a clip of such samples (0 when closed, empty or not whole frames).
    std::vector<float> interleave(const std::vector<float>& monoSamples) const;
    ClipId addInterleavedClip(std::vector<float> samples);
    // Starts a new voice at the clip's start, volume 0..1. 0 when closed, the clip
    // is unknown or every voice is busy. A voice that ducks the others lowers every other
    // voice by about 10 dB through the first half of its clip, then lets them back up.
    VoiceId play(ClipId clip, bool loop, float volume, bool ducksOthers = false);
    // Fades out, then holds the voice where it is.
    void pause(VoiceId voice);
    // Fades a paused voice back in from where it was held.
    void resume(VoiceId voice);
    // Fades out, then ends the voice.
    void stop(VoiceId voice);
    // Volume 0..1, reached by a short glide.
    void setVolume(VoiceId voice, float volume);
    // False once the voice has finished, or stop() or pause() was asked for.
    bool isPlaying(VoiceId voice) const;
    // Ends every voice, forgets every clip and releases the device.
    void close();
    // Ends every voice at once and lets the device drain and close on another thread, so
    // a game that quits takes down its window meanwhile; close() or the destructor waits
    // for it. The mixer reads as closed from here on. Without threads it closes at once.
    void beginClose();

private:
    enum class Pending : std::uint8_t { None, Pause, Stop };

    // Shared with the audio thread under lock_.
    struct Voice {
        VoiceId id = 0;
        float gain = 0;      // applied now
        float target = 0;    // where the glide is heading
        float step = 0;      // gain change per frame of the glide
        float volume = 0;    // asked for; restored by resume()
        Pending pending = Pending::None;
        bool held = false;   // paused once its fade-out finished
        bool ducks = false;  // lowers the others while it is loud
    };

    struct Clip;

    static void applyGain(int channel, void* stream, int bytes, void* self);
    static void finishMix(void* self, std::uint8_t* stream, int bytes);
    // The others' gain at a mixed frame under the last ducking voice; call under lock_.
    float duckGain(std::uint64_t frame) const;
    void glideTo(Voice& voice, float target) const;
    int channelOf(VoiceId voice) const;

    void release();

    bool open_ = false;
    std::thread closing_;
    int rate_ = 0;
    int channels_ = 0;
    std::uint32_t serial_ = 0;
    std::vector<std::unique_ptr<Clip>> clips_;
    std::unique_ptr<audio::Limiter> limiter_;
    mutable std::mutex lock_;
    std::array<Voice, kVoices> voices_{};
    std::uint64_t mixedFrames_ = 0;  // frames mixed since the device opened
    std::uint64_t duckStart_ = 0, duckEnd_ = 0;  // mixed frames; no ducking yet while duckEnd_ is 0
};

}  // namespace bt::sdl

/*
 * One gain, kept between calls and shared by a frame's channels so their balance holds, follows
 * each frame's loudest sample without look-ahead.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace bt::audio {

namespace {

constexpr float kReleaseSeconds = 0.15f;

}  // namespace

// At 48000 frames per second recovery_ is about 1/7200, so 0.15 s without peaks leaves 37% of the
// gap to 1.
Limiter::Limiter(int rate, int channels)
    : channels_(std::max(channels, 1)),
      recovery_(1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(rate, 1))))) {}

void Limiter::process(float* samples, std::size_t frames) {
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * channels;
        float peak = 0.f;
        bool finite = true;
        for (std::size_t c = 0; c < channels; ++c) {
            finite = finite && std::isfinite(frame[c]);
            peak = std::max(peak, std::fabs(frame[c]));
        }
        // A non-finite sample would poison the gain for good: its frame is silenced instead.
        if (!finite) {
            std::fill_n(frame, channels, 0.f);
            continue;
        }
        // Recovering before the ceiling test lets this frame's peak still cut the raised gain: a
        // peak of 1.78 brings it to 0.5.
        gain_ += (1.f - gain_) * recovery_;
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        for (std::size_t c = 0; c < channels; ++c) frame[c] *= gain_;
    }
}

}  // namespace bt::audio

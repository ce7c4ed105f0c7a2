#pragma once
// Keeps the summed mix below full scale whatever plays at once: the gain drops at once to
// hold a peak under the ceiling and recovers slowly, so loud moments duck together
// instead of clipping, and quiet ones pass untouched.
#include <cstddef>

namespace bt::audio {

class Limiter {
public:
    static constexpr float kCeiling = 0.89f;  // about -1 dB below full scale

    // rate in frames per second; channels interleaved per frame.
    Limiter(int rate, int channels);

    // Works in place on interleaved float frames.
    void process(float* samples, std::size_t frames);

    int channels() const { return channels_; }

private:
    int channels_;
    float recovery_;  // gain regained per frame, as a fraction of the way back to 1
    float gain_ = 1.f;
};

}  // namespace bt::audio

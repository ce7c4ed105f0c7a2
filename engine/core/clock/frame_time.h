#pragma once
// A frame counts for at most a tenth of a second, and the clock advances by what it
// counts for, so a stall (a window drag, a slow load) never teleports a block or skips a
// timed step.
namespace bt::engine {

inline constexpr double maxFrameSeconds = 0.1;

// The seconds a frame that lasted `seconds` counts for: 0 to maxFrameSeconds.
constexpr double clampedFrameSeconds(double seconds) {
    return seconds > maxFrameSeconds ? maxFrameSeconds : (seconds < 0 ? 0 : seconds);
}

}  // namespace bt::engine

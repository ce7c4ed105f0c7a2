#pragma once
// Where the game is in time: the clock, the last frame's length and the frame number.
// The frame loop advances it; everything that stamps or schedules reads it.
#include <cstdint>

namespace bt::engine {

struct FrameClock {
    double clock = 0;          // seconds of game time since start-up
    float frameTime = 0;       // seconds the last frame took, clamped
    std::uint64_t frame = 0;   // frames run so far
};

}  // namespace bt::engine

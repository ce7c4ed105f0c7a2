#pragma once
// Game time: advances by the frame time, which is clamped to at most 0.1 s.
namespace bt {

float frameTime();  // seconds the last frame took
float gameClock();  // seconds since start-up

}  // namespace bt

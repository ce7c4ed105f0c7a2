#pragma once
// Every floor of the tower holds three blocks side by side, the middle one second, and
// the blocks are numbered floor by floor from the bottom.
namespace bt {

inline constexpr int blocksPerFloor = 3;
// A landed block is taken away at once; a copy of it dissolves on the ground this long,
// so the eye sees it go.
inline constexpr float landedBlockFadeSeconds = 0.35f;

}  // namespace bt

#pragma once
// Every floor of the tower holds three blocks side by side, the middle one second, and
// the blocks are numbered floor by floor from the bottom.
namespace bt {

inline constexpr int blocksPerFloor = 3;

}  // namespace bt

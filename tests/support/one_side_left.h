#pragma once
// The tipping cases shared by the physics world's test and the bomb match's: a floor's
// other two blocks taken in each order that leaves one side block under the floors above,
// on every floor up to the highest whose top still tips over in the player's own turn.
#include <array>

namespace bt::testing {

struct OneSideLeft {
    const char* name;
    int first, second;  // slots of the floor, taken in this order
};

inline constexpr std::array<OneSideLeft, 3> oneSideLeftOrders{
    {{"side, middle", 0, 1}, {"middle, side", 1, 0}, {"other side, middle", 2, 1}}};

inline constexpr int highestFloorThatTips = 12;

}  // namespace bt::testing

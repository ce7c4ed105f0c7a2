#pragma once
// The player of free play for --autoplay: it dismisses the instructions, touches a block
// that still stands in the tower, holds the forward push button until the block lands,
// and goes on until the tower falls; then it replays. Every touch goes through the input
// queue, as a player's would. It finds what it touches by the scene's names.
#include "platform/behaviour.h"
#include "platform/random.h"
#include "platform/types.h"

#include <vector>

namespace bt {

class FreePlayAutoplayer : public Behaviour {
public:
    void onCreate() override;

private:
    struct Block {
        ObjectRef object;
        Vec3 home;  // where it stood when the scene began
    };

    Routine play();
    bool standing(const Block& b) const;
    ObjectRef choose();

    ObjectRef instructions_, forward_, replay_;
    std::vector<Block> tower_;  // bottom floor first, three to a floor, the middle one second
    RandomGenerator random_;
};

}  // namespace bt

#pragma once
// The player's side of the classic match for --autoplay: it dismisses the instructions,
// waits for its turn to be shown, touches a block that the player may take, holds the
// forward push button until a fall is recorded, and replays a little after the end.
// Every touch goes through the input queue, as a player's would.
#include "platform/behaviour.h"
#include "platform/random.h"

#include <vector>

namespace bt {

class ClassicAutoplayer : public Behaviour {
public:
    struct Block {
        ObjectRef object;
        int number = 0;
    };
    ObjectRef instructions;  // the overlay's button
    ObjectRef forward;       // the forward push button
    ObjectRef replay;
    std::vector<Block> blocks;

    void onCreate() override;

private:
    Routine play();
    bool handedOver() const;
    ObjectRef choose();

    RandomGenerator random_;
};

}  // namespace bt

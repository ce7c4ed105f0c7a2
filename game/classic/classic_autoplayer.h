#pragma once
// The player's side of the classic match for --autoplay: it dismisses the instructions,
// waits for its turn to be shown, touches a block that the player may take, holds the
// forward push button until a fall is recorded, and replays a little after the end.
// Every touch goes through the input queue, as a player's would.
#include "platform/behaviour.h"
#include "platform/random.h"

#include <array>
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
    // The seats it plays between two players; the first is the player's side against the computer.
    std::array<bool, 2> koltuklar{true, false};

    void onCreate() override;

private:
    Routine play();
    bool handedOver() const;
    ObjectRef choose();

    RandomGenerator random_;
};

}  // namespace bt

#pragma once
// The player's side of the classic match for --autoplay: it dismisses the instructions,
// waits for its turn to be shown, presses a block that the player may take, holds the
// forward push button until a fall is recorded, and replays a little after the end.
#include "platform/behaviour.h"
#include "platform/random.h"

#include <vector>

namespace bt {

class Anladımbutonu;
class ilerihareket2;
class kuphareket2;
class tekraroyna;

class ClassicAutoplayer : public Behaviour {
public:
    struct Block {
        ObjectRef object;
        kuphareket2* behaviour = nullptr;  // alive while object is
        int number = 0;
    };
    // All of the same scene as the player, so they live as long as it does.
    Anladımbutonu* instructions = nullptr;
    ilerihareket2* forward = nullptr;
    tekraroyna* replay = nullptr;
    std::vector<Block> blocks;

    void onCreate() override;
    void onFrame() override;

private:
    bool alive(const Block& b) const;
    bool signAtRest() const;
    const Block* choose();
    void stopPushing();

    RandomGenerator random_;
    float sceneStart_ = 0;
    float readyAt_ = -1;  // when the turn was seen handed over
    float pushStart_ = -1;
    int fallsAtPush_ = 0;
    float endSeen_ = -1;
    bool dismissed_ = false;
};

}  // namespace bt

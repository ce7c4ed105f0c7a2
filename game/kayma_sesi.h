#pragma once
// The rasp of wood on wood while a block slides through the tower: heard while some block
// moves sideways at a push's pace, neither falling nor thrown up, silent once it drops clear.
#include "platform/behaviour.h"
#include "platform/types.h"

#include <vector>

namespace bt {

class KaymaSesi : public Behaviour {
public:
    ObjectRef ses;                  // the rasp, played again while the slide lasts
    std::vector<ObjectRef> bloklar;  // the tower's blocks

    void onCreate() override;
    void onFrame() override;

private:
    std::vector<Vec3> onceki;  // where each block stood a frame ago
};

}  // namespace bt

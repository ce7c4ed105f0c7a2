#pragma once
// Hold button of the bomb match: while it is held, the player swings the view to the left.
#include "platform/behaviour.h"

namespace bt {

class SolRotate : public Behaviour {
public:
    void onPress() override;
    void onRelease() override;
};

}  // namespace bt

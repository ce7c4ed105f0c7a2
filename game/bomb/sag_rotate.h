#pragma once
// Hold button of the bomb match: while it is held, the player swings the view to the right.
#include "platform/behaviour.h"

namespace bt {

class SagRotate : public Behaviour {
public:
    void onPress() override;
    void onRelease() override;
};

}  // namespace bt

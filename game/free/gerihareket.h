#pragma once
// Hold button: while held, slides the selected free-play block backwards along its own
// x axis at 4 units per second.
#include "platform/behaviour.h"

namespace bt {

class gerihareket : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

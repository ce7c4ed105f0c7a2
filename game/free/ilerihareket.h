#pragma once
// Hold button: while held, slides the selected free-play block forwards along its own
// x axis at 4 units per second. It also watches the back key, which leads from free
// play two scenes back, to the classic menu.
#include "platform/behaviour.h"

namespace bt {

class ilerihareket : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

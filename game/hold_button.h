#pragma once
// The hold buttons' one pattern: a press sets the held flag, its release clears it, and
// the button's frame step acts while the flag is set.
#include "platform/behaviour.h"

namespace bt {

class HoldButton : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override { buttonHeld = true; }
    void onRelease() override { buttonHeld = false; }
};

}  // namespace bt

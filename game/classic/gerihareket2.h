#pragma once
// The classic match's back push button: slides the selected block backwards while held,
// and ends the match when a second block reaches the ground before the hand-over.
#include "platform/behaviour.h"

namespace bt {

class gerihareket2 : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

#pragma once
// The classic match's forward push button: slides the selected block forwards while
// held, carries out the computer's push, and takes the back key to the classic menu.
#include "platform/behaviour.h"

namespace bt {

class ilerihareket2 : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

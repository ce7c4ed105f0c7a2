#pragma once
// Hold button: narrows the current camera's view by half a degree a frame, down to 72.
#include "platform/behaviour.h"

namespace bt {

class zoomarti : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

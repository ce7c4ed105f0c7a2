#pragma once
// Hold button: carries the camera rig round the tower to the right.
#include "platform/behaviour.h"

namespace bt {

class butonsag : public Behaviour {
public:
    ObjectRef kamera;  // the rig that carries the camera; turned and moved
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

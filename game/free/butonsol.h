#pragma once
// Hold button: carries the camera rig round the tower to the left. Its held flag is one
// for all left buttons and outlives the scene.
#include "platform/behaviour.h"

namespace bt {

class butonsol : public Behaviour {
public:
    ObjectRef kamera;  // the rig that carries the camera; turned and moved
    inline static bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

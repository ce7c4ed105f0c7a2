#pragma once
// Hold button: carries the camera rig round the tower to the right.
#include "game/hold_button.h"

namespace bt {

class butonsag : public HoldButton {
public:
    ObjectRef kamera;  // the rig that carries the camera; turned and moved

    void onFrame() override;
};

}  // namespace bt

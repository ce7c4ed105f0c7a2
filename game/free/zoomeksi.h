#pragma once
// Hold button: widens the current camera's view by half a degree a frame, up to 130.
#include "platform/behaviour.h"

namespace bt {

class zoomeksi : public Behaviour {
public:
    bool buttonHeld = false;

    void onPress() override;
    void onRelease() override;
    void onFrame() override;
};

}  // namespace bt

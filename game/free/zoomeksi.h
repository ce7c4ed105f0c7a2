#pragma once
// Hold button: widens the current camera's view by half a degree a frame, up to 130.
#include "game/hold_button.h"

namespace bt {

class zoomeksi : public HoldButton {
public:
    static constexpr float enGenisAci = 130;  // the widest view, degrees
    void onFrame() override;
};

}  // namespace bt

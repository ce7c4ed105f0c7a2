#pragma once
// Hold button: narrows the current camera's view by half a degree a frame, down to 72.
#include "game/hold_button.h"

namespace bt {

class zoomarti : public HoldButton {
public:
    static constexpr float enDarAci = 72;  // the narrowest view, degrees
    void onFrame() override;
};

}  // namespace bt

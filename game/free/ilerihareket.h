#pragma once
// Hold button: while held, slides the selected free-play block forwards along its own
// x axis at 4 units per second. It also watches the back key, which leads from free
// play two scenes back, to the classic menu.
#include "game/hold_button.h"

namespace bt {

class ilerihareket : public HoldButton {
public:
    void onFrame() override;
};

}  // namespace bt

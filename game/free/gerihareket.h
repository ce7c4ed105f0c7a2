#pragma once
// Hold button: while held, slides the selected free-play block backwards along its own
// x axis at 4 units per second.
#include "game/hold_button.h"

namespace bt {

class gerihareket : public HoldButton {
public:
    void onFrame() override;
};

}  // namespace bt

#pragma once
// The classic match's back push button: slides the selected block backwards while held,
// and ends the match when a second block reaches the ground before the hand-over.
#include "game/hold_button.h"

namespace bt {

class gerihareket2 : public HoldButton {
public:
    void onFrame() override;
};

}  // namespace bt

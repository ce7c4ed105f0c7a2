#pragma once
// The classic match's forward push button: slides the selected block forwards while
// held, carries out the computer's push, and takes the back key to the classic menu.
#include "game/hold_button.h"

namespace bt {

class ilerihareket2 : public HoldButton {
public:
    void onFrame() override;
};

}  // namespace bt

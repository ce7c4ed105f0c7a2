#pragma once
// The bomb match's hold buttons look as live as they are: dimmed while pressing them
// does nothing (the computer's turn, a finished match; for the two move buttons also
// while no block is selected), lit again as soon as they act.
#include "platform/behaviour.h"
#include "platform/types.h"

#include <vector>

namespace bt {

class YeniOyunPcScripti;

class HamleDugmeleri : public Behaviour {
public:
    ObjectRef oyun;                       // the match's controller
    std::vector<ObjectRef> donusDugmeleri;  // turn the view
    std::vector<ObjectRef> itmeDugmeleri;   // push the selected block

    void onFrame() override;

    static constexpr Colour soluk{0.62f, 0.64f, 0.7f, 0.55f};

private:
    int durum = -1;  // what the buttons show: bit 0 the turn buttons act, bit 1 the move buttons
};

}  // namespace bt

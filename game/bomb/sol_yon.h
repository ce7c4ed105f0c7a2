#pragma once
// Hold button of the bomb match: while it is held, the selected block slides along its own +x.
#include "platform/behaviour.h"

namespace bt {

class SolYon : public Behaviour {
public:
    void onPress() override;
    void onRelease() override;
};

}  // namespace bt

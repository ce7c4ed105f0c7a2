#pragma once
// The bot of --autoplay: on the player's turn it picks a block the computer's rules
// would also allow, selects it as a press would, and holds the move button until a
// block lands. Soak tests and benchmarks play whole bomb matches with it.
#include "platform/behaviour.h"
#include "platform/random.h"

namespace bt {

class YeniOyunPcScripti;

class OtomatikOyuncu : public Behaviour {
public:
    YeniOyunPcScripti* oyun = nullptr;  // the match's controller, in the same scene

    void onCreate() override;

private:
    Routine oyna();
    int blokSec();

    RandomGenerator rnd;
};

}  // namespace bt

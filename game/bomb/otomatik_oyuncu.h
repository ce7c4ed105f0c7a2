#pragma once
// The bot of --autoplay: on the player's turn it picks a block the computer's rules
// would also allow, touches it as a player would, and holds the move button until a
// block lands; in a two-player match it plays the seats it is given. Its presses go through the input queue like a player's. Soak tests and
// benchmarks play whole bomb matches with it.
#include "platform/behaviour.h"
#include "platform/random.h"

#include <array>

namespace bt {

class YeniOyunPcScripti;

class OtomatikOyuncu : public Behaviour {
public:
    ObjectRef oyun;    // the object of the match's controller, in the same scene
    ObjectRef solYon;  // the move button it holds
    // The seats it plays in a two-player match; the first is the player's side of a match
    // against the computer.
    std::array<bool, 2> koltuklar{true, false};

    void onCreate() override;

private:
    Routine oyna();
    ObjectRef blokSec(const YeniOyunPcScripti& mac);

    RandomGenerator rnd;
};

}  // namespace bt

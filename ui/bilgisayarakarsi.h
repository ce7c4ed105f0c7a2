#pragma once
// The classic menu's button for the match against the computer (or between two players):
// a touch resets the classic state and sends the hand "el" down; the match loads once it
// is below the button's threshold, −8 for the match against the computer.
#include "platform/behaviour.h"

#include <cstdint>

namespace bt {

class bilgisayarakarsi : public Behaviour {
public:
    ObjectRef click;
    // The same button serves the match between two players on one phone, lower down the
    // hand's track.
    bool ikiOyuncu = false;
    float esik = -8;  // the hand's height at which the match loads

    void onPress() override;
    void onFrame() override;

private:
    std::int32_t tiklamadurumu = 0;  // 1 while the hand slides for this button
    float hiz = 0.5f;                // the hand's speed, units a second
    std::int32_t sayi = 0;           // frames in which the hand was seen arrived
};

}  // namespace bt

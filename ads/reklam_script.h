#pragma once
// The cross-promotion panel: each creation of its scene takes one step of a 12-step
// cycle kept in the setting "Reklam", and on some steps shows one of the two promoted
// games until the player closes it.
#include "platform/behaviour.h"
#include "platform/rendering.h"

#include <cstdint>

namespace bt {

class ReklamScript : public Behaviour {
public:
    ObjectRef Reklam;  // the panel, with its image widget; inactive until due
    inline static std::int32_t ReklamSayisi = 0;
    Sprite Vendrik;
    Sprite Ostrapel;
    inline static std::int32_t hangiReklam = 0;  // 0 the first game, 1 the second

    void onCreate() override;
    void ReklamExit();
};

}  // namespace bt

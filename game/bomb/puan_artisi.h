#pragma once
// "+N" rising out of the score when a landed block scores, for one player or either of
// two, and gone a moment later.
#include "platform/behaviour.h"
#include "platform/types.h"

#include <cstdint>

namespace bt {

class PuanArtisi : public Behaviour {
public:
    ObjectRef yazi;       // a world text held in front of the camera, over the score
    Vec3 yukselis;        // how far it rises, in its parent's units
    float sure = 0.9f;    // seconds it shows

    void onCreate() override;
    void onFrame() override;

private:
    std::int32_t bilinenSkor = 0;
    float baslangic = -1;  // the clock when it last rose; -1 while hidden
    Vec3 yer;
};

}  // namespace bt

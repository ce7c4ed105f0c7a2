#pragma once
// The bomb match's balance watcher: when its object drifts more than a unit sideways,
// the tower has toppled and the side whose turn it is loses.
#include "platform/behaviour.h"

#include <cstdint>

namespace bt {

class DengeScript : public Behaviour {
public:
    ObjectRef BildirimBaslik;
    float PozisyonStartX = 0;
    float PozisyonStartZ = 0;
    std::int32_t Birkez = 0;
    ObjectRef kazandinizSes;
    ObjectRef kaybettinizSes;

    void onCreate() override;
    void onFrame() override;
};

}  // namespace bt

#pragma once
// A block of the bomb match's tower: pressed, it becomes the player's selected block;
// landed on the ground, it leaves the match and hands the turn on.
#include "platform/behaviour.h"

#include <cstdint>
#include <optional>

namespace bt {

class KupScript : public Behaviour {
public:
    std::int32_t KatDurumu = 0;
    ObjectRef efekt;
    ObjectRef efektNeredenCikacak;
    ObjectRef y;
    std::int32_t i = 0;
    ObjectRef tahtaSes;
    ObjectRef tahtaDusmeSes;

    void onPress() override;
    void onRelease() override;
    void onContact(ObjectRef other) override;

    // The block script on a scene object; null when the object carries none.
    static KupScript* of(ObjectRef block);
    // The block's number from its object's name, when it is one of the tower's.
    static std::optional<int> numberOf(ObjectRef block);
};

}  // namespace bt

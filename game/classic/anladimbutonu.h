#pragma once
// The instructions overlay's button: hides the overlay and remembers, for the rest of
// the run, that the player has read it (the classic match waits for that once).
#include "platform/behaviour.h"

#include <cstdint>

namespace bt {

class Anladımbutonu : public Behaviour {
public:
    inline static std::int32_t tamam = 0;

    static void oyuntarifikapat();
    static void oyuntarifiac();

    void onPress() override;
};

}  // namespace bt

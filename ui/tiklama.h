#pragma once
// A main-menu button: back to the bomb-match menu, the game's first scene.
#include "platform/behaviour.h"

namespace bt {

class tiklama : public Behaviour {
public:
    void AnaMenu();
};

}  // namespace bt

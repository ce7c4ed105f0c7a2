#pragma once
// The classic menu's English button: a touch chooses English.
#include "platform/behaviour.h"
#include "platform/rendering.h"

namespace bt {

class en : public Behaviour {
public:
    Sprite logo;  // English logo
    ObjectRef click;

    void onPress() override;
};

}  // namespace bt

#pragma once
// The classic menu's Turkish button. At the menu's creation it restores the language
// kept in "dilsayisi"; a touch chooses Turkish.
#include "platform/behaviour.h"
#include "platform/rendering.h"

namespace bt {

class tr : public Behaviour {
public:
    Sprite logo;   // Turkish logo
    Sprite logo2;  // English logo
    ObjectRef click;

    void onCreate() override;
    void onPress() override;

private:
    void turkce();
    void yabanci();
};

}  // namespace bt

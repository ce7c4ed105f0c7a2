#pragma once
// A language button of the classic menu, on an object named after its language's code
// ("tr", "en"): a touch chooses that language for the classic scenes (kept in "dilsayisi"
// and in the classic shared state's `dil`, tekraroyna::dil), shows its button in full and
// the other languages' half seen, and puts up the language's logo and captions.
#include "platform/behaviour.h"
#include "platform/rendering.h"

#include <cstdint>

namespace bt {

class dilbutonu : public Behaviour {
public:
    std::int32_t dilNo = 0;  // the language it chooses
    Sprite logo;             // that language's logo
    ObjectRef click;

    void onPress() override;

protected:
    // The logo of "logoyazi1" and the captions of the mode buttons in the language.
    static void yazilariGoster(int dil);
    // The chosen language's button in full, the others half seen (only the opacity changes);
    // the other buttons in the order of their languages, then this one.
    void butonlariGoster(int secilen);
};

}  // namespace bt

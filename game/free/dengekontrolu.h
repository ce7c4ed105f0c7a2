#pragma once
// The balance check on the tower scenes' trigger volume: when the object tagged "denge"
// enters it the tower has fallen, and the game ends with its result, once.
#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/texts.h"

#include <string>
#include <vector>

namespace bt {

class dengekontrolu : public Behaviour {
public:
    Interstitial gecisreklami;
    ObjectRef kazandiniz;   // win sound
    ObjectRef kaybettiniz;  // lose sound

private:
    std::string sizkazandiniz = text(0, "tower.youWin");  // the first language's: "Siz Kazandınız !"
    std::string sizkaybettiniz = text(0, "tower.youLose");  // "Kaybettiniz !"

public:
    ObjectRef SonucDialog;  // the result dialog, inactive until a game ends
    ObjectRef sonucYazisi;  // the dialog's headline: the result written to "scoretext"
    std::vector<ObjectRef> kontroller;  // the scene's controls, hidden under the dialog

    void onCreate() override;
    void onVolumeEntered(ObjectRef other) override;
};

}  // namespace bt

#pragma once
// A block of the classic tower: the player's selection, the ground contact that records
// a fall and passes the turn, the turn sign's hand-over, and the computer's draw under
// the floor rule.
#include "platform/behaviour.h"

#include <cstdint>
#include <string>

namespace bt {

class kuphareket2 : public Behaviour {
public:
    ObjectRef blokneredencikacak;  // orients the removal effect
    ObjectRef efekt;               // effect template spawned where a removed block was
    std::int32_t sayi = 0;         // block number from the last identification or draw
    bool durum = false;            // the computer's draw is still open
    float tabelakonumAlt = 4.23f;  // the turn sign's lower stop height
    ObjectRef click;
    ObjectRef tahtadusme;  // may be none
    ObjectRef sira;        // chime at the start of the player's turn
    ObjectRef Scoreboard;
    ObjectRef scoreText;

    inline static ObjectRef x;  // the selected block
    inline static std::int32_t otooyna = 0;  // 1 while the computer's block is pushed
    inline static std::string sirarakiptestring;  // filled at creation in the classic scenes' language
    inline static std::string sirasizdestring;

    static void sirabilgisayarda();
    static void sirasizde();

    void onCreate() override;
    void onFrame() override;
    void onPress() override;
    void onRelease() override;
    void onContact(ObjectRef other) override;

    // The computer's side: the move check, the end of a floor-rule cycle, the floor rule
    // for sayi, and selecting the drawn block.
    void otomatikoyna();
    static void akillioynamabittiyse();
    void akillioyna();
    void rasgeleyukleme();

    // The block object of number n, 1 to 54: "Cube", "Cube 1", ... "Cube 53".
    static std::string blockName(int n);

private:
    void secilenblokbulma();
    void bloksil();
};

}  // namespace bt

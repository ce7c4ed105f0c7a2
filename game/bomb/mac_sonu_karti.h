#pragma once
// The end of a bomb match as the player sees it: with the blast the bomb's body is gone
// and the camera draws back to keep the falling tower in view; a moment later a card
// names the winner, the match's points and the new total, with Play Again and Menu,
// over a dimmed screen that hides the match's controls.
#include "platform/behaviour.h"
#include "platform/types.h"

#include <vector>

namespace bt {

class MacSonuKarti : public Behaviour {
public:
    ObjectRef kart;                      // the card and the dimmed screen under it, inactive until shown
    ObjectRef kazanan, macPuani, toplamPuan;  // its text widgets
    ObjectRef galibiyetler;              // two players: both seats' stored wins
    int dil = 0;                         // the match's language
    ObjectRef BildirimText;              // the banner whose winner text the card repeats
    ObjectRef dinamit;                   // a dynamite stick: the blast takes it away
    ObjectRef bomba;                     // the bomb's body, where the blast starts; hidden with it
    std::vector<ObjectRef> bombaGovdesi;  // what else of the bomb the blast takes
    std::vector<ObjectRef> kontroller;   // the match's controls, hidden under the card
    ObjectRef kapanisSes;                // played when the card comes up
    ObjectRef kamera;                    // the viewing camera, drawn back after the blast
    Vec3 kuleAyagi;                      // the tower's foot; the blast throws it away from the bomb
    float savrulma = 5.5f;               // how far past the foot the view's centre moves, away from the bomb
    float mesafe = 15.f;                  // the drawn-back camera's distance from that centre, across the throw
    float yukseklik = 7.f;               // and its height above it
    float kartGecikmesi = 2.2f;          // seconds from the blast to the card
    float geriCekilme = 1.6f;            // seconds the camera takes to draw back
    float sarsintiSuresi = 0.45f;        // seconds the blast shakes the view
    float sarsintiGenligi = 0.16f;       // units it throws the camera at first

    void onFrame() override;

private:
    float patlamaAni = -1;  // the clock at the blast; -1 before it
    bool gosterildi = false;
    Vec3 yakinKonum, uzakKonum;
    Quat yakinBakis, uzakBakis;

    void geriCekilmeyiKur();
    Vec3 sarsinti(float gecen, Quat bakis) const;
};

}  // namespace bt

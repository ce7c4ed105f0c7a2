/*
 * A press arms the button, and the frames that follow slide the hand "el" down until it passes
 * esik and the match scene loads. Both modes load the same scene; KlasikDurum::ikioyuncu tells
 * them apart.
 */
#include "ui/bilgisayarakarsi.h"

#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "shared/classic_state.h"

namespace bt {

void bilgisayarakarsi::onPress() {
    tiklamadurumu = 1;
    playSound(click);
    KlasikDurum::oyunusifirla();
    // Written after the reset, so the chosen mode stands whatever the reset clears.
    KlasikDurum::ikioyuncu = ikiOyuncu ? 1 : 0;
}

void bilgisayarakarsi::onFrame() {
    if (backKeyHeld()) quitApplication();
    if (tiklamadurumu != 1) return;
    ObjectRef hand = findObject("el");
    // Scaled by the frame time: at 0.5 units a second, a frame of 1/60 s moves the hand about
    // 0.008 units.
    moveAlongOwnAxes(hand, Vec3{0, -1, 0} * frameTime() * hiz);
    if (localPosition(hand).y < esik) {
        hiz = 0;
        bool first = sayi == 0;
        sayi += 1;
        if (first) {
            loadScene("2kisioyunekrani");
            tiklamadurumu = 0;
        }
    }
}

}  // namespace bt

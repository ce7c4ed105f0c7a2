/*
 * Creation puts up the banner; a press arms the button, and onFrame then slides the hand "el" down
 * until free play loads. The hand is the one the match buttons move too, and each button drives it
 * only while its own tiklamadurumu is 1.
 */
#include "ui/serbestoyna.h"

#include "ads/ad_load_request.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "shared/classic_state.h"

namespace bt {

void serbestoyna::onCreate() { BannerReklamGoster(); }

void serbestoyna::BannerReklamGoster() {
    bannerReklam = createBanner(configValue("ad.unit.classic_menu_banner"), BannerSize::FullWidthAdaptive, ScreenEdge::Bottom);
    loadBanner(bannerReklam, newAdLoadRequest());
    showBanner(bannerReklam);
}

void serbestoyna::onPress() {
    tiklamadurumu = 1;
    playSound(click);
    KlasikDurum::oyunusifirla();
    // Free play is never a two-player match, so the flag is cleared explicitly after the reset.
    KlasikDurum::ikioyuncu = 0;
}

void serbestoyna::onFrame() {
    if (backKeyHeld()) quitApplication();
    if (tiklamadurumu != 1) return;
    ObjectRef hand = findObject("el");
    moveAlongOwnAxes(hand, Vec3{0, -1, 0} * frameTime() * hiz);
    if (localPosition(hand).y < -19) {
        // Stops the hand where it arrived, while the scene changes.
        hiz = 0;
        loadScene("freeoyunekrani");
        tiklamadurumu = 0;
    }
}

}  // namespace bt

#include "scenes/overlays.h"

#include "ads/promotion_backdrop.h"
#include "ads/reklam_script.h"
#include "ads/reklamtiklama.h"
#include "scenes/assets/library.h"
#include "scenes/widget_kit.h"
#include "ui/fading.h"
#include "ui/sesackapat.h"

namespace bt::scenes {

using namespace content;

void addScreenFade() {
    ObjectRef fade = createObject("Fading");
    addBehaviour<Fading>(fade).fadeOutTexture = assets::library().fade;
}

void addMusicSwitch(Layout where) {
    ObjectRef music = createObject("muzik");
    addSoundSource(music, assets::library().music, 0.6f, true, false);

    ObjectRef button = imageButton("sesackapat", {}, where, assets::library().musicOn);
    auto& sw = addBehaviour<sesackapat>(button);
    sw.muzik = music;
    sw.volumeoff = assets::library().musicOff;
    sw.volumeon = assets::library().musicOn;
}

void addPromotionPanel() {
    // A modal page: the dimmed backdrop, made first so it draws under the picture, takes
    // every press that misses the picture. The picture keeps to the right half, clear of
    // the menu's start button, and above the banner strip at the bottom.
    ObjectRef backdrop = imageWidget("ReklamPerde", {}, {{}, {}, {}, {}, true}, {}, {0, 0, 0, 0});
    setActive(backdrop, false);

    ObjectRef panel = imageWidget("Reklam", {}, placed({1, 0.5f}, {-28, -10}, {560, 280}), assets::library().promoFirst);
    addBehaviour<reklamtiklama>(panel);
    setActive(panel, false);

    ObjectRef script = createObject("ReklamScript");
    auto& promotion = addBehaviour<ReklamScript>(script);
    promotion.Reklam = panel;
    promotion.Vendrik = assets::library().promoFirst;
    promotion.Ostrapel = assets::library().promoSecond;

    ReklamScript* owner = &promotion;
    // A fingertip's reach all round its picture closes the panel, never opens the store.
    ObjectRef exit = imageButton("ReklamExit", panel, placed({1, 0}, {0.5f, 0.5f}, {-20, 20}, {72, 72}),
                                 assets::library().close, {}, [owner] { owner->ReklamExit(); });
    setTouchArea(exit, {120, 120});

    auto& modal = addBehaviour<PromotionBackdrop>(script);
    modal.panel = panel;
    modal.backdrop = backdrop;
}

}  // namespace bt::scenes

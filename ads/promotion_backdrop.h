#pragma once
// The dimmed page behind the promotion panel: it shows while the panel does, fades in
// with it, and takes every press that misses the panel, so a tap meant for the menu
// behind never reaches it while the panel is up.
#include "platform/behaviour.h"
#include "platform/types.h"

namespace bt {

class PromotionBackdrop : public Behaviour {
public:
    ObjectRef panel;     // the promotion panel it follows
    ObjectRef backdrop;  // a full-screen image, inactive in the scene
    Colour dim{0, 0, 0, 0.6f};
    // The menu opens under the screen's fade; the panel eases in as that clears, so the
    // player sees it arrive. It takes presses from its first frame all the same.
    float delaySeconds = 0.8f;
    float easeSeconds = 0.3f;

    void onFrame() override;

private:
    float shownFor = 0;  // seconds since the panel appeared; 0 while it is hidden
};

}  // namespace bt

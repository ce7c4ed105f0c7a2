#pragma once
// The classic menu's hand "el": its object's height (in units of the hand) moves it on a
// track down the screen's top centre, and it is drawn over the widgets there.
#include "platform/behaviour.h"
#include "platform/rendering.h"

namespace bt {

class HandPicture : public Behaviour {
public:
    Sprite picture;
    // The track in reference pixels of a 1280x720 screen, scaled with the screen: the
    // tip's distance right of centre, and its y at the height thresholdHeight.
    float tipX = 0;
    float thresholdY = 0;
    float thresholdHeight = 0;
    float pixelsPerUnit = 1;
    float sidePixels = 100;

    void onDraw() override;
};

}  // namespace bt

#pragma once
// The pictures and sounds every scene may use, registered once at start-up. They are
// drawn or synthesised only when something first shows or plays them.
#include "platform/content.h"

namespace bt::assets {

struct Library {
    Sprite logoTr, logoEn;
    Sprite musicOn, musicOff;
    Sprite flagTr, flagEn, lettersTr, lettersEn;
    Sprite arrowLeft, arrowRight, turnLeft, turnRight, zoomIn, zoomOut, hintArrow, back;
    Sprite button, panel, notificationPanel, signFace, close;
    Sprite hand;
    Sprite promoFirst, promoSecond;  // the two promoted games
    Sprite fade;
    Sprite bombClock;
    content::SoundClip woodKnock, woodDrop, click, turnChime, tickingAlarm, explosion, win, lose, scrape, matchEnd, music;
};

// Registers everything with the engine; call once, before any scene is built.
void registerLibrary();
const Library& library();

}  // namespace bt::assets

#pragma once
// The pictures and sounds every scene may use, registered once at start-up. They are
// drawn or synthesised only when something first shows or plays them.
#include "platform/content.h"
#include "scenes/assets/language.h"

#include <vector>

namespace bt::assets {

struct Library {
    std::vector<Sprite> logos, flags;  // by language number
    Sprite musicOn, musicOff;
    Sprite arrowLeft, arrowRight, turnLeft, turnRight, zoomIn, zoomOut, hintArrow, back;
    Sprite button, panel, notificationPanel, signFace, close;
    Sprite hand;
    Sprite promoFirst, promoSecond;  // the two promoted games
    Sprite fade;
    Sprite bombClock;
    content::SoundClip woodKnock, woodDrop, click, turnChime, tickingAlarm, explosion, win, lose, scrape, matchEnd, music;
};

// Registers everything with the engine, a logo and a flag for each language (after their
// texts); call once, before any scene is built.
void registerLibrary(const std::vector<scenes::Language>& languages);
const Library& library();

}  // namespace bt::assets

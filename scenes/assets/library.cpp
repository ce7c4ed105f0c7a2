/*
 * Hands every drawing function and sound recipe to the engine under a name and keeps the returned
 * handles in one file-wide record. registerLibrary fills that record and library() lends it out
 * read-only, so registration has to come before the first use. The texts of all languages must be
 * registered earlier still, because the logo words are looked up here.
 */
#include "scenes/assets/library.h"

#include "scenes/assets/pictures.h"
#include "scenes/assets/sounds.h"
#include "platform/texts.h"

namespace bt::assets {

namespace {
// Holds default handles until registerLibrary has run.
Library lib;

Sprite picture(std::string name, content::Picture (*draw)()) { return content::registerSprite(std::move(name), draw); }


// The lambda keeps its own copy of s, because the engine calls it later with the sample rate it
// wants.
content::SoundClip sound(std::string name, Sound s) {
    return content::registerSound(std::move(name), [s](int rate) { return synthesise(s, rate); });
}
}  // namespace

void registerLibrary(const std::vector<scenes::Language>& languages) {
    // Starting from an empty record keeps a repeated call from appending to logos and flags, which
    // would break their indexing by language number.
    lib = {};
    for (std::size_t n = 0; n < languages.size(); ++n) {
        // The words are taken now: a picture may be drawn on another thread.
        const int number = static_cast<int>(n);
        std::string top = text(number, "logo.top"), bottom = text(number, "logo.bottom");
        // Pushed in list order, so logos[n] belongs to language n. The lambda copies both strings,
        // which would otherwise end with this pass of the loop.
        lib.logos.push_back(content::registerSprite("Logo" + scenes::languageTitle(languages[n].code),
                                                    [top, bottom] { return logoPicture(top, bottom); }));
    }
    lib.musicOn = picture("SesAc", musicOnPicture);
    lib.musicOff = picture("SesKapa", musicOffPicture);
    // Same order as the logos, so one number picks both.
    for (const scenes::Language& l : languages) lib.flags.push_back(picture("flag" + scenes::languageTitle(l.code), l.flag));
    lib.arrowLeft = picture("arrowLeft", leftArrowPicture);
    lib.arrowRight = picture("arrowRight", rightArrowPicture);
    lib.turnLeft = picture("turnLeft", turnLeftPicture);
    lib.turnRight = picture("turnRight", turnRightPicture);
    lib.zoomIn = picture("zoomIn", zoomInPicture);
    lib.zoomOut = picture("zoomOut", zoomOutPicture);
    lib.hintArrow = picture("hintArrow", hintArrowPicture);
    lib.back = picture("back", backPicture);
    lib.button = picture("button", buttonPicture);
    lib.panel = picture("panel", panelPicture);
    lib.notificationPanel = picture("notificationPanel", notificationPanelPicture);
    lib.signFace = picture("signFace", signFacePicture);
    lib.close = picture("close", closeButtonPicture);
    lib.hand = picture("el", handPicture);
    lib.promoFirst = picture("Vendrik", cupsGamePicture);
    lib.promoSecond = picture("Ostrapel", marblesGamePicture);
    lib.fade = picture("fadeOutTexture", fadePicture);
    lib.bombClock = picture("bombClock", bombClockPicture);

    lib.woodKnock = sound("woodKnock", Sound::WoodKnock);
    lib.woodDrop = sound("woodDrop", Sound::WoodDrop);
    lib.click = sound("click", Sound::Click);
    lib.turnChime = sound("turnChime", Sound::TurnChime);
    lib.tickingAlarm = sound("tickingAlarm", Sound::TickingAlarm);
    lib.explosion = sound("explosion", Sound::Explosion);
    lib.win = sound("win", Sound::Win);
    lib.lose = sound("lose", Sound::Lose);
    lib.scrape = sound("scrape", Sound::Scrape);
    lib.matchEnd = sound("matchEnd", Sound::MatchEnd);
    lib.music = sound("music", Sound::Music);
}

const Library& library() { return lib; }

}  // namespace bt::assets

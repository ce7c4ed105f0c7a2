/*
 * Sets up the menu's banner, language and match length at creation, then reacts to its buttons.
 * The language routines choose the unit word and sureYazisiniGoster joins it to IntScroll, so a
 * change to either needs that call before it shows. Starting a match stores the running scene load
 * in async, which onFrame then polls to drive the loading bar.
 */
#include "ui/menu2_scripti.h"

#include "ads/ad_load_request.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace bt {

namespace {
constexpr int bombaOyunu = 1;
constexpr int klasikMenu = 2;
constexpr Colour secili{1, 1, 1, 1};
constexpr Colour secilmemis{1, 1, 1, 0.4f};

// Default float-to-text: a whole number shows without decimals.
std::string yazi(float sayi) {
    std::ostringstream s;
    s << sayi;
    return s.str();
}
}  // namespace

void Menu2Scripti::onCreate() {
    BannerReklamGoster();
    // 0 stands for Turkish and 1 for any other system language. The write comes first because the
    // branch at the end of this method reads the same setting.
    setSetting("Dil", systemLanguage() == "tr" ? 0 : 1);
    // A position of 0.25 gives 0.25 * 3 + 1 = 1.75, which rounds to a starting length of 2.
    setScrollPosition(OyunSureScrollBar, 0.25f);
    // std::nearbyint rounds halves to even in the default rounding mode.
    IntScroll = std::nearbyint(scrollPosition(OyunSureScrollBar) * 3 + 1);
    sureYazisiniGoster();
    if (getSetting("Dil") != 0) EnVoid();
    else TrVoid();
}

void Menu2Scripti::onFrame() {
    // async is null until a match is started, so the bar is left alone before that.
    if (async) {
        setActive(LoadingBar, true);
        setScrollHandleSize(LoadingBar, async->progress());
    }
    GeriTusu();
}

void Menu2Scripti::sureYazisiniGoster() { setWidgetText(ScrollText, yazi(IntScroll) + dakika); }

void Menu2Scripti::ScrollSure() {
    // Positions from 0 to 1 map to whole lengths from 1 to 4; at 0.5, 1.5 rounds to the even 2 and
    // the result is 3.
    IntScroll = std::nearbyint(scrollPosition(OyunSureScrollBar) * 3) + 1;
    sureYazisiniGoster();
}

void Menu2Scripti::TrVoid() {
    // Must be set before the redraw below, which appends it to the number.
    dakika = " dakika";
    sureYazisiniGoster();
    setWidgetText(firstTextIn(OyunaBasla), "Oyuna Başla");
    setWidgetText(firstTextIn(LiderTablosu), "Lider Tablosu");
    setWidgetText(firstTextIn(KlasikOyun), "Klasik Oyun");
    setImageSprite(Logo, LogoTr);
    setImageColour(TrObje, secili);
    setImageColour(EnObje, secilmemis);
    setWidgetText(SkorText, "Skor: " + std::to_string(getSettingInRange("Skor", 0, std::numeric_limits<int>::max())));
}

void Menu2Scripti::EnVoid() {
    dakika = " minutes";
    sureYazisiniGoster();
    setWidgetText(firstTextIn(OyunaBasla), "Start Game");
    setWidgetText(firstTextIn(LiderTablosu), "Leaderboard");
    setWidgetText(firstTextIn(KlasikOyun), "Classic Game");
    setImageSprite(Logo, LogoEn);
    setImageColour(EnObje, secili);
    setImageColour(TrObje, secilmemis);
    setWidgetText(SkorText, "Score: " + std::to_string(getSettingInRange("Skor", 0, std::numeric_limits<int>::max())));
}

void Menu2Scripti::TrButonu() {
    playSound(click);
    setSetting("Dil", 0);
    TrVoid();
}

void Menu2Scripti::EnButonu() {
    playSound(click);
    setSetting("Dil", 1);
    EnVoid();
}

void Menu2Scripti::OyunaBaslaButon() {
    playSound(click);
    setActive(OyunSureScrollBar, false);
    setAnimationEnabled(KameraAnimasyon, false);
    // Holding the load in the member lets onFrame read its progress in later frames.
    async = loadSceneInBackground(bombaOyunu);
    async->allowActivation(true);
}

void Menu2Scripti::LiderTablosuButon() {}

void Menu2Scripti::KlasikOyunButon() {
    playSound(click);
    loadScene(klasikMenu);
}

void Menu2Scripti::GeriTusu() {
    if (backKeyHeld()) exitProcess();
}

void Menu2Scripti::BannerReklamGoster() {
    bannerReklam = createBanner(configValue("ad.unit.menu_banner"), BannerSize::FullWidthAdaptive, ScreenEdge::Bottom);
    loadBanner(bannerReklam, newAdLoadRequest());
    showBanner(bannerReklam);
}

}  // namespace bt

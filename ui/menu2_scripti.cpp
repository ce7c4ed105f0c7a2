/*
 * Runs the bomb menu: creation puts up the banner, a match length and the system's language, and
 * the buttons change these or leave for another scene. Every language change goes through
 * DilUygula, which rewrites the captions, logo and flags from one number. Starting a match leaves
 * a background load in async, and onFrame shows its progress from then on.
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
#include "shared/two_players.h"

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
    // Stream output drops trailing zeros, so 2 gives "2", where std::to_string would give
    // "2.000000".
    std::ostringstream s;
    s << sayi;
    return s.str();
}
}  // namespace

void Menu2Scripti::onCreate() {
    BannerReklamGoster();
    // Overwrites the stored number at each creation, so a flag's choice lasts until this menu is
    // made again.
    setSetting("Dil", systemLanguageNumber());
    setScrollPosition(OyunSureScrollBar, 0.25f);
    // std::nearbyint rounds halves to even in the default rounding mode.
    IntScroll = std::nearbyint(scrollPosition(OyunSureScrollBar) * 3 + 1);
    // Shows the unit dakika held so far; DilUygula below writes the line again in the menu's
    // language.
    sureYazisiniGoster();
    // 0 Turkish, 1 English, and so on in the list of languages; a number without one, English.
    DilUygula(languageOrFallback(getSetting("Dil")));
}

void Menu2Scripti::onFrame() {
    // async is empty until a match is started, so the loading bar stays untouched before that.
    if (async) {
        setActive(LoadingBar, true);
        setScrollHandleSize(LoadingBar, async->progress());
    }
    GeriTusu();
}

void Menu2Scripti::sureYazisiniGoster() { setWidgetText(ScrollText, yazi(IntScroll) + dakika); }

void Menu2Scripti::ScrollSure() {
    // Rounds before adding 1, so positions 0 to 1 give 1 to 4 minutes. The order matters at
    // halves: 0.5 gives 1.5, rounded to 2, so 3 minutes, while rounding 2.5 would give 2.
    IntScroll = std::nearbyint(scrollPosition(OyunSureScrollBar) * 3) + 1;
    sureYazisiniGoster();
}

void Menu2Scripti::TrVoid() { DilUygula(0); }
void Menu2Scripti::EnVoid() { DilUygula(1); }

// Languages from 2 on sit in the vector at dil - 2, so 2 is entry 0. A negative number, or one
// past the vector's end, gives an empty reference.
ObjectRef Menu2Scripti::dilObjesi(int dil) const {
    if (dil == 0) return TrObje;
    if (dil == 1) return EnObje;
    auto i = static_cast<std::size_t>(dil - 2);
    return dil > 1 && i < DigerDilObjeleri.size() ? DigerDilObjeleri[i] : ObjectRef{};
}

// Numbered like dilObjesi, so DigerLogolar must keep the same order as DigerDilObjeleri.
Sprite Menu2Scripti::logo(int dil) const {
    if (dil == 0) return LogoTr;
    if (dil == 1) return LogoEn;
    auto i = static_cast<std::size_t>(dil - 2);
    return dil > 1 && i < DigerLogolar.size() ? DigerLogolar[i] : Sprite{};
}

void Menu2Scripti::DilUygula(int dil) {
    // Set before the length is shown, because sureYazisiniGoster appends dakika.
    dakika = text(dil, "menu.minutes");
    sureYazisiniGoster();
    setWidgetText(firstTextIn(OyunaBasla), text(dil, "menu.start"));
    setWidgetText(firstTextIn(LiderTablosu), text(dil, "menu.leaderboard"));
    setWidgetText(firstTextIn(KlasikOyun), text(dil, "menu.classic"));
    setImageSprite(Logo, logo(dil));
    // The chosen language's flag first, then the others dimmed.
    setImageColour(dilObjesi(dil), secili);
    for (int d = 0; d < languageCount(); ++d)
        if (d != dil) setImageColour(dilObjesi(d), secilmemis);
    setWidgetText(SkorText, text(dil, "menu.score") + std::to_string(getSettingInRange("Skor", 0, std::numeric_limits<int>::max())));
}

void Menu2Scripti::TrButonu() {
    playSound(click);
    setSetting("Dil", 0);
    TrVoid();
    ikiOyuncuYazisi(0);
}

void Menu2Scripti::EnButonu() {
    playSound(click);
    setSetting("Dil", 1);
    EnVoid();
    ikiOyuncuYazisi(1);
}

// Needs the language's number from the caller, and stores it before the captions change.
void Menu2Scripti::DilSecButonu(int dil) {
    playSound(click);
    setSetting("Dil", dil);
    DilUygula(dil);
    ikiOyuncuYazisi(dil);
}

// Only a language button rewrites it: the scene captions it in the language the menu opens in.
void Menu2Scripti::ikiOyuncuYazisi(int dil) { setWidgetText(firstTextIn(IkiOyuncuBasla), text(dil, "menu.twoPlayers")); }

void Menu2Scripti::OyunaBaslaButon() {
    IkiOyuncuModu::bomba = false;
    playSound(click);
    setActive(OyunSureScrollBar, false);
    setAnimationEnabled(KameraAnimasyon, false);
    // Kept in a member so that onFrame can follow the load after this handler has returned.
    async = loadSceneInBackground(bombaOyunu);
    async->allowActivation(true);
}

void Menu2Scripti::IkiOyuncuButon() {
    OyunaBaslaButon();
    // Must come after OyunaBaslaButon, which sets the flag to false for the one-player start.
    IkiOyuncuModu::bomba = true;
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

#include "game/bomb/yeni_oyun_pc_scripti.h"

#include "ads/interstitial_pacing.h"
#include "game/bomb/kup_script.h"
#include "platform/animation.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/texts.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"
#include "shared/two_players.h"
#include "shared/match_length.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace bt {

namespace {
constexpr float aceleEtKapali = 999999;  // the hurry-up clock while the computer has the turn
constexpr float saniyeDonus = 75;        // degrees a second the turn buttons swing the view
constexpr float saniyeItme = 2;          // units a second a pushed block slides
constexpr int menuSahnesi = 0;
// Nearer the rig's axis than this, the offset to a block gives it no direction to turn
// to: only a floor's middle block comes so near (every other block stands a full block
// spacing, 0.61, off the axis), and its few millimetres of sway would swing the rig by
// half a turn from one frame to the next. Half the spacing keeps every side block
// followed from its first frame, and a pushed middle block from its first 0.15 s out.
constexpr float yonsuzUzaklik = 0.3f;
}  // namespace

void YeniOyunPcScripti::onCreate() {
    // Scene values outside the tower's numbers would index past the block arrays.
    auto bozuk = std::remove_if(CekilecekSayilar.begin(), CekilecekSayilar.end(), [](std::int32_t n) {
        if (n >= 0 && n < kBlokSayisi) return false;
        logLine("bomb match: " + std::to_string(n) + " is not a block number; the computer will not draw it");
        return true;
    });
    CekilecekSayilar.erase(bozuk, CekilecekSayilar.end());

    Reset();
    timerAceleEt2 = gameClock();
    TimerBombSure = OyunSuresi::IntScroll * 60;
    // "Dil": 0 Turkish, 1 English and so on; a number without a language, English.
    DilUygula(languageOrFallback(getSetting("Dil")));
    if (IkiOyuncuModu::bomba) ikiOyuncuHazirla();
    setWidgetText(BildirimText, SiraSizdeString);
    ReklamAl();
    playSound(siraSes);
}

void YeniOyunPcScripti::Reset() {
    solRotateDurumu = sagRotateDurumu = solYonDurumu = sagYonDurumu = false;
    KupSecimiObje = {};
    KupKilit = 0;
    Sira = 0;

    OyunSirasi = 0;
    GameOverDurumu = false;
    kupHareketDurumu = 0;
    Buyuk27Durumu = 0;
    SiraKimde = 0;
    birkez = 0;
    timerAceleEt = 0;

    Skor = 0;
    setWidgetText(SkorText, std::to_string(Skor));

    for (int n = 0; n < kBlokSayisi; ++n) {
        auto k = static_cast<std::size_t>(n);
        Kup[k] = findObject(std::to_string(n));
        KuplerBool[k] = true;
        // A block the computer could draw but not place on a floor is left out of play.
        KupScript* blok = KupScript::of(Kup[k]);
        if (!blok) {
            logLine("bomb match: there is no block \"" + std::to_string(n) + "\" in the tower; it is out of play");
            KuplerBool[k] = false;
        } else if (blok->KatDurumu < 0 || blok->KatDurumu >= kKatSayisi) {
            logLine("bomb match: block \"" + std::to_string(n) + "\" is on floor " + std::to_string(blok->KatDurumu) +
                    ", outside 0 to 16; it is out of play");
            KuplerBool[k] = false;
        }
    }
    // Every floor starts open; the first block landing from it closes it.
    KatDurum.fill(true);
}

void YeniOyunPcScripti::TrVoid() { DilUygula(0); }
void YeniOyunPcScripti::EnVoid() { DilUygula(1); }

void YeniOyunPcScripti::DilUygula(int dil) {
    AceleEt3 = text(dil, "bomb.hurry3");
    AceleEt2 = text(dil, "bomb.hurry2");
    AceleEt1 = text(dil, "bomb.hurry1");
    AceleEt0 = text(dil, "bomb.hurry");
    SiraSizdeString = text(dil, "bomb.yourTurn");
    SiraPcdeString = text(dil, "bomb.computersTurn");
    KazananSiz = text(dil, "bomb.youWin");
    KazananPc = text(dil, "bomb.computerWins");
}

void YeniOyunPcScripti::onFrame() {
    if (TimerBombSure <= 10 && Birkez2 == 0 && !GameOverDurumu) {
        playSound(SaatliBombaSes);
        Birkez2 = 1;
    }

    if (TimerBombSure <= 0) {
        Patlama();
        setWidgetText(TimerText, "00:00");
        setActive(AceleEtPanel, false);
    } else if (!GameOverDurumu) {
        TimerBombSure -= frameTime();
        setWidgetText(TimerText, saatYazisi(TimerBombSure));
        aceleEtKontrolu();
    }

    if (OyunSirasi == 0 && !GameOverDurumu) {
        if (solRotateDurumu || sagRotateDurumu) {
            float yon = solRotateDurumu ? 1.f : -1.f;
            turnAboutOwnAxes(Kamera, Vec3{0, yon, 0}.normalised() * frameTime() * saniyeDonus);
        } else if ((solYonDurumu || sagYonDurumu) && KupSecimiObje) {
            float yon = solYonDurumu ? 1.f : -1.f;
            KupKilit = 1;
            moveAlongOwnAxes(KupSecimiObje, Vec3{yon, 0, 0}.normalised() * frameTime() * saniyeItme);
            kameraBak(KupSecimiObje);
        }
    }

    if (IkiOyuncuModu::bomba) koltugaDon();

    if (Sira == 1 && !GameOverDurumu) {
        if (!IkiOyuncuModu::bomba) PcOynasin();
        if (OyunSirasi == 0) {
            startRoutine(IkiOyuncuModu::bomba ? SiraDegisimi() : SiraPcdeBekleme());
            OyunSirasi = 1;
        }
    }

    kupuHareketEttir();

    if (GameOverDurumu) {
        stopRoutines();
        if (Birkez == 0) {
            // Banked onto the total as stored now, another copy's banking included; it stops
            // at the largest number the file holds instead of wrapping. The total is the
            // single player's: two players count their wins instead.
            if (!IkiOyuncuModu::bomba) addToSettingInRange("Skor", Skor, 0, std::numeric_limits<int>::max());
            Birkez = 1;
        }
    }

    GeriTusu();
}

// Measures the time since the player's turn was announced. The warnings start after 8 seconds and
// the match is lost after 16; pushing a block does not restart the count.
void YeniOyunPcScripti::aceleEtKontrolu() {
    timerAceleEt = gameClock();
    float d = timerAceleEt - timerAceleEt2;
    // A later message overwrites an earlier one; only the last of the frame is written,
    // so the text does not flicker through the earlier ones every frame.
    const std::string* mesaj = nullptr;
    if (d > 8) mesaj = &AceleEt3;
    if (d > 9) mesaj = &AceleEt2;
    if (d > 10) mesaj = &AceleEt1;
    if (d > 11) mesaj = &AceleEt0;
    if (mesaj) {
        setWidgetText(AceleEtText, *mesaj);
        setActive(AceleEtPanel, true);
    }
    if (d > 16) {
        // The zeroed clock makes the next onFrame() call Patlama(), which announces the result.
        TimerBombSure = 0;
        GameOverDurumu = true;
    }
}

// Rounds down, so 125.7 gives "02:05" and the last fraction of a second already shows "00:00".
// Time below zero, left by the last frame's subtraction, counts as zero.
std::string YeniOyunPcScripti::saatYazisi(float saniye) {
    float kalan = std::max(saniye, 0.f);
    int dakika = static_cast<int>(std::floor(kalan / 60));
    int sn = static_cast<int>(std::floor(std::fmod(kalan, 60.f)));
    char yazi[16];
    std::snprintf(yazi, sizeof yazi, "%02d:%02d", dakika, sn);
    return yazi;
}

void YeniOyunPcScripti::TekrarOynaButon(int) {
    playSound(ClickSes);
    loadScene(currentSceneIndex());
}

void YeniOyunPcScripti::SesAcKapaButon() {
    ObjectRef muzik = findObject("muzik");
    ObjectRef buton = findObject("SesAcKapatButon");
    // A nonzero sesDurumu means muted. Only the volume changes, and the music returns at 0.05.
    if (sesDurumu != 0) {
        sesDurumu = 0;
        setSoundVolume(muzik, 0.05f);
        setImageSprite(buton, SesAc);
    } else {
        sesDurumu = 1;
        setSoundVolume(muzik, 0);
        setImageSprite(buton, SesKapa);
    }
}

void YeniOyunPcScripti::GeriTusu() {
    if (backKeyHeld()) loadScene(menuSahnesi);
}

void YeniOyunPcScripti::kameraBak(ObjectRef blok) {
    Vec3 b = position(blok);
    Vec3 k = position(Kamera);
    Vec3 p{b.x, k.y, b.z};
    targetPoint = p - k;
    Quat simdiki = rotation(Kamera);
    targetRotation =
        targetPoint.length() < yonsuzUzaklik ? simdiki : rotationLookingAlong(-targetPoint, {0, 1, 0}, simdiki);
    setRotation(Kamera, slerp(simdiki, targetRotation, 2 * frameTime()));
}

// Makes one draw per call and starts a move only if the drawn block may be played; otherwise the
// next frame draws again. durum is false while a move runs, which keeps RandomSayi on the moving
// block.
void YeniOyunPcScripti::PcOynasin() {
    if (!durum) return;
    if (!CekilecekSayilar.empty())
        RandomSayi = CekilecekSayilar[static_cast<std::size_t>(rnd.next(0, static_cast<int>(CekilecekSayilar.size())))];

    bool katKaldi = std::any_of(KatDurum.begin(), KatDurum.end(), [](bool b) { return b; });
    if (!katKaldi) {
        // With all floors closed, one block left among 27 to 50 keeps the draw in that range. Only
        // when the loop reaches 50 without finding any does it change to 0 to 26.
        for (int n = 27; n < kBlokSayisi; ++n) {
            if (KuplerBool[static_cast<std::size_t>(n)]) {
                Buyuk27Durumu = 0;
                break;
            }
            if (n == kBlokSayisi - 1) Buyuk27Durumu = 1;
        }
        RandomSayi = Buyuk27Durumu == 1 ? randomRange(0, 27) : randomRange(27, kBlokSayisi);
        if (KuplerBool[static_cast<std::size_t>(RandomSayi)]) OynamaBaslat();
        return;
    }
    if (CekilecekSayilar.empty()) return;
    auto n = static_cast<std::size_t>(RandomSayi);
    // Reset has left out of play every block whose floor cannot be read.
    if (!KuplerBool[n]) return;
    const KupScript* blok = KupScript::of(Kup[n]);
    if (blok && KatDurum[static_cast<std::size_t>(blok->KatDurumu)]) OynamaBaslat();
}

void YeniOyunPcScripti::OynamaBaslat() {
    // Locks selection for the player and stamps the start time that kupuHareketEttir() counts
    // from.
    KupKilit = 1;
    kupHareketDurumu = 1;
    timer = gameClock();
    kupuHareketEttir();
    durum = false;
}

// Runs the computer's move by the time since its draw: nothing for 2 seconds, then the camera
// swings to the block, and after 5 seconds the block is also pushed until it lands.
void YeniOyunPcScripti::kupuHareketEttir() {
    if (kupHareketDurumu != 1 || GameOverDurumu) return;
    ObjectRef blok = Kup[static_cast<std::size_t>(RandomSayi)];
    // A landed block removes itself, so the empty reference ends the move. The player may act only
    // when SiraSizdeBekleme() clears OyunSirasi.
    if (!blok) {
        Sira = 0;
        durum = true;
        KupKilit = 0;
        kupHareketDurumu = 0;
        startRoutine(SiraSizdeBekleme());
        return;
    }
    timer2 = gameClock();
    float e = timer2 - timer;
    if (e > 2) kameraBak(blok);
    if (e > 5) {
        moveAlongOwnAxes(blok, Vec3{1, 0, 0}.normalised() * frameTime() * saniyeItme);
        // Checked first so that the colour is set once, not on every frame of the push.
        if (materialColour(blok) != colours::red) setMaterialColour(blok, colours::red);
    }
}

Routine YeniOyunPcScripti::SiraPcdeBekleme() {
    // Scoring comes first, as Puanlama() counts only while SiraKimde is still 0.
    Puanlama();
    co_await waitSeconds(2);
    playAnimation(BildirimAnimator, "BildirimAcma");
    co_await waitSeconds(0.5);
    setWidgetText(BildirimText, "");
    co_await waitSeconds(0.2);
    setWidgetText(BildirimText, SiraPcdeString);
    // A start far ahead of the game clock keeps the elapsed time negative: at 120 seconds it is
    // -999879, so no warning appears.
    timerAceleEt2 = aceleEtKapali;
    setActive(AceleEtPanel, false);
    co_await waitSeconds(1);
    // Set 3.7 seconds after the landing, so a tower that topples before then still counts against
    // the player. The computer's push starts later, at 5 seconds.
    SiraKimde = 1;
}

Routine YeniOyunPcScripti::SiraSizdeBekleme() {
    co_await waitSeconds(2);
    playAnimation(BildirimAnimator, "BildirimAcma");
    co_await waitSeconds(0.5);
    setWidgetText(BildirimText, "");
    co_await waitSeconds(0.2);
    setWidgetText(BildirimText, SiraSizdeString);
    playSound(siraSes);
    // The player may act from 2.7 seconds on, with a fresh hurry-up count. SiraKimde follows a
    // second later, so a topple in between still counts against the computer.
    OyunSirasi = 0;
    timerAceleEt2 = gameClock();
    co_await waitSeconds(1);
    SiraKimde = 0;
}

void YeniOyunPcScripti::Patlama() {
    if (birkez == 1) return;
    stopSound(arkaplanSes);
    playSound(PatlamaSes);

    Vec3 merkez = position(silindir);
    for (ObjectRef c : collidersInSphere(merkez, radius))
        if (hasRigidBody(c)) addExplosionImpulse(c, power, merkez, radius, upforce);

    ObjectRef* kopyalar[] = {&y, &x, &z, &t};
    ObjectRef dinamitler[] = {dinamit1, dinamit2, dinamit3, dinamit4};
    for (int k = 0; k < 4; ++k) {
        *kopyalar[k] = spawnCopy(efekt, position(dinamitler[k]), rotation(efektNeredenCikacak));
        moveAlongOwnAxes(*kopyalar[k], {0, 0, 1});
    }
    for (ObjectRef d : dinamitler) removeObject(d);
    birkez = 1;

    if (IkiOyuncuModu::bomba) {
        koltukKazandi(SiraKimde != 0 ? 0 : 1);
    } else if (SiraKimde != 0) {
        setWidgetText(BildirimText, KazananSiz);
        playSound(kazandinizSes);
    } else {
        setWidgetText(BildirimText, KazananPc);
        playSound(kaybettinizSes);
    }
    ReklamSayGoster();
    GameOverDurumu = true;
    setSelectionOutline({});  // no move is left to make: the result is what the player reads now
}

// Blocks 0 to 19 give 10 points, 20 to 39 give 5 and 40 to 50 give 2.
int YeniOyunPcScripti::puanDegeri(int blokNumarasi) {
    if (blokNumarasi < 20) return 10;
    if (blokNumarasi < 40) return 5;
    return 2;
}

// Uses the number the last landed block left in KupSecilenInt: block 25 takes a score of 10 to 15.
void YeniOyunPcScripti::Puanlama() {
    if (SiraKimde != 0) return;
    Skor += puanDegeri(KupSecilenInt);
    setWidgetText(SkorText, std::to_string(Skor));
}

void YeniOyunPcScripti::ReklamAl() { gecisreklami = requestInterstitial("ad.unit.match_interstitial"); }

void YeniOyunPcScripti::ReklamSayGoster() {
    // The function reads gecisreklami when it is called, not when it is passed.
    showInterstitialIfDue(*this, countGameEnd(), [this] { return gecisreklami; });
}

}  // namespace bt

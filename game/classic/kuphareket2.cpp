#include "game/classic/kuphareket2.h"

#include "game/classic/tekraroyna.h"
#include "game/classic/anladimbutonu.h"
#include "game/two_player_seats.h"
#include "game/tower_floors.h"
#include "platform/log.h"
#include "platform/random.h"
#include "game/tower_captions.h"
#include "platform/rendering.h"
#include "platform/sound.h"
#include "platform/texts.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

#include <vector>

namespace bt {

namespace {

using T = tekraroyna;

constexpr int blockCount = 54;
constexpr int ruledBlocks = 51;  // floors 0 to 16; the top floor has no floor rule

// The exclusion list restarts at its start instead of running past its end.
void raiseKarsilastirma() {
    T::karsilastirma += 1;
    if (T::karsilastirma >= static_cast<int>(T::dizi.size())) T::karsilastirma = 0;
}

// A match that records more than the list holds keeps its first records; the list is
// only read back at the end of a floor-rule cycle.
void record(int number) {
    if (T::dizi2sayi >= static_cast<int>(T::dizi2.size())) return;
    T::dizi2[static_cast<std::size_t>(T::dizi2sayi)] = number;
    T::dizi2sayi += 1;
}

void exclude(int number) { T::dizi[static_cast<std::size_t>(T::karsilastirma)] = number; }

// The cursor's own slot is searched too; if nothing has been written there it holds 0, which
// matches no block because draws start at 1.
bool excluded(int number) {
    for (int i = 0; i <= T::karsilastirma; ++i)
        if (T::dizi[static_cast<std::size_t>(i)] == number) return true;
    return false;
}

void moveSign(float dy) {
    moveAlongOwnAxes(findObject("scoreboard"), {0, dy, 0});
    moveAlongOwnAxes(findObject("scoretext"), {0, dy, 0});
}

// zaman runs sure seconds ahead of the clock. A fall at clock 20 stores 23 in zaman2; at clock
// 23.1 zaman is 26.1, and 3.1 exceeds 3, so play resumes.
bool settled() { return T::zaman - T::zaman2 > T::sure; }

}  // namespace

std::string kuphareket2::blockName(int n) { return n == 1 ? std::string("Cube") : "Cube " + std::to_string(n - 1); }

void kuphareket2::onCreate() {
    if (T::dil != 0) showTowerCaptions(T::dil);
    sirasizdestring = text(T::dil, "classic.yourTurn");
    sirarakiptestring = text(T::dil, "classic.computersTurn");
    Scoreboard = findObject("scoreboard");
    scoreText = findObject("scoretext");
}

void kuphareket2::onFrame() {
    T::zaman = gameClock() + T::sure;
    if (T::zaman - T::zaman2 > T::sure + 1 && T::boolzaman == 1 && T::oyunbittidurumu == 0 && T::ikioyuncu == 0)
        otomatikoyna();
    if (T::oyunbittidurumu == 1) {
        Vec3 sign = localPosition(Scoreboard);
        setLocalPosition(Scoreboard, {sign.x, 2.3f, sign.z});
        Vec3 text = localPosition(scoreText);
        setLocalPosition(scoreText, {text.x, 156, text.z});
    }
    // Two players: the second seat's turn is handed over as the first seat's is.
    bool computersTurn = T::sirakimde == 1 && T::ikioyuncu == 0 && settled() && T::oyunbittidurumu == 0;
    bool playersTurn = (T::sirakimde == 0 || T::ikioyuncu == 1) && settled() && T::oyunbittidurumu == 0 &&
                       Anladımbutonu::tamam == 1;
    if (!computersTurn && !playersTurn) return;
    // Every block moves the sign, so it rises and sinks faster the more blocks are left.
    if (T::yukari) {
        moveSign(0.07f * frameTime());
        if (position(Scoreboard).y > 5) T::yukari = false;
    }
    if (T::yukari || position(Scoreboard).y <= tabelakonumAlt) return;
    if (computersTurn) {
        sirabilgisayarda();
    } else {
        sirasizde();
        T::playsayi += 1;
        if (T::playsayi == 1) playSound(sira);
    }
    T::ikiblokdusmekontrolu = 0;
}

void kuphareket2::sirabilgisayarda() {
    moveSign(-0.02f * frameTime());
    setWidgetText(findObject("scoretext"), sirarakiptestring);
}

void kuphareket2::sirasizde() {
    moveSign(-0.02f * frameTime());
    ObjectRef tabela = findObject("scoretext");
    if (T::ikioyuncu == 1) {
        auto koltuk = static_cast<std::size_t>(T::sirakimde);
        setTextColour(tabela, koltukMurekkebi[koltuk]);
        setWidgetText(tabela, text(T::dil, koltukYazisi("turn", T::sirakimde)));
    } else {
        setWidgetText(tabela, sirasizdestring);
    }
}

void kuphareket2::onPress() {
    if ((T::sirakimde != 0 && T::ikioyuncu == 0) || !settled()) return;
    x = self();
    std::string name = objectName(self());
    if (name == "Cube 51" || name == "Cube 52" || name == "Cube 53") {
        x = {};
        setSelectionOutline({});
        return;
    }
    setSelectionOutline(x);
    setMaterialColour(self(), colours::grey);
    playSound(click);
}

void kuphareket2::onRelease() {
    if (x) setMaterialColour(x, colours::white);
}

void kuphareket2::onContact(ObjectRef other) {
    if (!hasTag(other, "zemin")) return;
    if (tahtadusme) playSound(tahtadusme);
    T::ikiblokdusmekontrolu += 1;
    if (T::ikiblokdusmekontrolu != 1) return;
    // Must come before the cursor is raised below, because the floor rule leaves its last number
    // in the cursor's slot.
    bloksil();
    T::bloksayisi += 1;
    otooyna = 0;
    raiseKarsilastirma();
    T::zaman2 = T::zaman;
    T::yukari = true;
    T::sirakimde = T::sirakimde == 0 ? 1 : 0;
    T::boolzaman = 1;
}

void kuphareket2::secilenblokbulma() {
    for (int n = 1; n <= blockCount; ++n)
        if (findObject(blockName(n)) == self()) sayi = n;
}

void kuphareket2::bloksil() {
    secilenblokbulma();
    exclude(sayi);
    raiseKarsilastirma();
    record(sayi);
    akillioyna();
    ObjectRef dust = spawnCopy(efekt, position(self()), rotation(blokneredencikacak));
    moveAlongOwnAxes(dust, {0, 0, 1});
    T::playsayi = 0;
    leaveFadingCopy(self(), landedBlockFadeSeconds);
    removeObject(self());
}

// Bars the rest of the floor that sayi came from. For sayi 5, floor is 4 / 3 = 1, the mates are 4
// and 6, and kat[1] becomes 1. The caller has to advance the cursor past the second mate.
void kuphareket2::akillioyna() {
    if (sayi < 1 || sayi > ruledBlocks) return;
    int floor = (sayi - 1) / blocksPerFloor;
    std::vector<int> mates;
    for (int n = blocksPerFloor * floor + 1; n <= blocksPerFloor * (floor + 1); ++n)
        if (n != sayi) mates.push_back(n);
    exclude(mates[0]);
    raiseKarsilastirma();
    exclude(mates[1]);
    T::kat[static_cast<std::size_t>(floor)] = 1;
}

// Once all 17 floors are marked, the exclusions shrink to the blocks recorded in dizi2. If 5 was
// taken, 4 and 6 can be drawn again while 5 stays barred.
void kuphareket2::akillioynamabittiyse() {
    for (int mark : T::kat)
        if (mark != 1) return;
    T::dizi.fill(0);
    T::dizi = T::dizi2;
    T::karsilastirma = T::dizi2sayi;
    if (T::karsilastirma >= static_cast<int>(T::dizi.size())) T::karsilastirma = 0;
    T::kat.fill(0);
}

void kuphareket2::otomatikoyna() {
    akillioynamabittiyse();
    // The player starts and each counted fall flips the turn, so an odd count means the computer
    // is to move.
    if (T::bloksayisi % 2 == 1) {
        durum = true;
        // Drawing among the allowed numbers keeps the draw uniform and ends it even when
        // every number is excluded; then the pick is void and the next frame tries again.
        std::vector<int> allowed;
        for (int n = 1; n <= ruledBlocks; ++n)
            if (!excluded(n)) allowed.push_back(n);
        if (allowed.empty()) return;
        sayi = allowed[static_cast<std::size_t>(randomRange(0, static_cast<int>(allowed.size())))];
        logLine(std::to_string(sayi));
        durum = false;
        record(sayi);
        exclude(sayi);
        raiseKarsilastirma();
        akillioyna();
        raiseKarsilastirma();
        rasgeleyukleme();
        if (!x) return;  // the drawn block has gone: a void pick, drawn again next frame
        otooyna = 1;
    }
    T::boolzaman = 0;
}

void kuphareket2::rasgeleyukleme() {
    x = findObject(blockName(sayi));
    setSelectionOutline({});  // the outline marks the player's choice, not the computer's
    setMaterialColour(x, colours::cyan);
}

}  // namespace bt

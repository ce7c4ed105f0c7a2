// Turkish: the game's first language, the one the scenes lay their captions out in.
#include "scenes/assets/picture_canvas.h"
#include "scenes/assets/language.h"

#include <numbers>

namespace bt::scenes {

namespace {

using namespace assets;

// The crescent and star scale with h, but the canvas and the red field are fixed at 192 by 128, so
// h has to change together with them.
content::Picture flag() {
    // The lawful proportions, in parts of the flag's height.
    const float h = 128.f;
    // The inner circle sits 8 pixels to the right, at (72, 64) against (64, 64). That is more than
    // the 6.4 by which the radii differ, so it breaks through the outer circle's right side and
    // the crescent opens there.
    const Point outerCentre{0.5f * h, 0.5f * h}, innerCentre = outerCentre + Point(h / 16.f, 0.f);
    const float outerRadius = 0.25f * h, innerRadius = 0.2f * h, starRadius = h / 8.f;
    // Measured from the inner circle's left edge: 72 - 25.6 + 42.67 gives about 89.07.
    const float starLeft = innerCentre.x - innerRadius + h / 3.f;
    const Rgba white{1.f};
    Canvas canvas(192, 128);
    canvas.fill(roundedBox({0.f, 0.f}, {192.f, 128.f}, 14.f), rgb(0xE30A17));
    // What remains is 14.4 pixels thick at the left, from x = 32 to 46.4. At the right the inner
    // circle reaches 97.6, past the outer one's 96, and leaves the gap.
    canvas.fill(cut(circle(outerCentre, outerRadius), circle(innerCentre, innerRadius)), white);
    // The centre lies one star radius beyond starLeft, at x of about 105.07. The inner radius of
    // 0.382 times the outer is that of a regular five-pointed star, whose edges line up from tip
    // to tip.
    canvas.fill(star({starLeft + starRadius, outerCentre.y}, starRadius, starRadius * 0.382f, 5, std::numbers::pi_v<float>), white);
    return canvas.picture();
}

}  // namespace

// This table is language 0, from which the tower scenes lay out their captions, so a key they use
// must be present here as well as in the English table. It gives no fallback value, unlike
// English.
Language turkish() {
    return {"tr", flag, {
        {"logo.top", "Blok"},
        {"logo.bottom", "Kulesi"},

        {"menu.minutes", " dakika"},
        {"menu.start", "Oyuna Başla"},
        {"menu.leaderboard", "Lider Tablosu"},
        {"menu.classic", "Klasik Oyun"},
        {"menu.twoPlayers", "İki Oyuncu"},
        {"twoPlayers.name1", "1. Oyuncu"},
        {"twoPlayers.name2", "2. Oyuncu"},
        {"twoPlayers.turn1", "Sıra 1. Oyuncuda"},
        {"twoPlayers.turn2", "Sıra 2. Oyuncuda"},
        {"twoPlayers.wins1", "1. Oyuncu Kazandı!"},
        {"twoPlayers.wins2", "2. Oyuncu Kazandı!"},
        {"twoPlayers.winsSoFar", "Galibiyetler"},
        {"menu.score", "Skor: "},

        {"bomb.hurry3", "Acele Et, Son 3 saniye"},
        {"bomb.hurry2", "Acele Et, Son 2 saniye"},
        {"bomb.hurry1", "Acele Et, Son 1 saniye"},
        {"bomb.hurry", "Acele Et!"},
        {"bomb.yourTurn", "Sıra Sizde"},
        {"bomb.computersTurn", "Sıra Bilgisayarda"},
        {"bomb.youWin", "Siz Kazandınız!"},
        {"bomb.computerWins", "Bilgisayar Kazandı!"},
        {"bomb.turnKeys", "A/D görüşü çevir"},
        {"bomb.card.match", "Bu maç"},
        {"bomb.card.total", "Toplam puan"},
        {"bomb.card.again", "Tekrar Oyna"},
        {"bomb.card.menu", "Menü"},

        {"pushKeys", "←/→ bloğu it"},

        {"classicMenu.vsComputer", "Siz VS PC"},
        {"classicMenu.free", "Serbest Oyna"},

        {"tower.restart", "Tekrar Başlat"},
        {"tower.moveBlocks", "Blokları Hareket Ettir"},
        {"tower.rotateCamera", "Kamerayı Yönlendir"},
        {"tower.instructions", "Hareket ettirmek istediğiniz\nbloklara tıklayın ve\nok tuşlarıyla hareket ettirin."},
        {"tower.understood", "Anladım!"},
        {"tower.hintTouch", "Bir bloğa dokun"},
        {"tower.hintPush", "Basılı tut: blok kayar"},
        {"tower.hintCamera", "Basılı tut: kamera döner"},
        {"tower.fell", "Kule Yıkıldı"},
        {"tower.again", "Tekrar Oyna"},
        {"tower.youWin", "Siz Kazandınız !"},
        {"tower.youLose", "Kaybettiniz !"},
        {"classic.yourTurn", "Sıra Sizde"},
        {"classic.computersTurn", "Sıra Rakipte"},
    }};
}

}  // namespace bt::scenes

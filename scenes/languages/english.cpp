// English: the language of a system whose own the game does not speak.
#include "scenes/assets/picture_canvas.h"
#include "scenes/assets/language.h"

#include <algorithm>

namespace bt::scenes {

namespace {

using namespace assets;

// Each fill covers what was painted before it, so the order matters: the white cross must follow
// the diagonals, because it hides the middle, where the red bands switch sides between quadrants.
content::Picture flag() {
    const Rgba white{1.f}, blue = rgb(0x012169), red = rgb(0xC8102E);
    const Point size{192.f, 128.f};
    const Point centre = size * 0.5f;
    // One thirtieth of the height, about 4.27 pixels, in which the stripe widths are counted. At
    // 3:2 the picture is 45 units wide, so the diagonals follow its own corner-to-corner slope.
    const float unit = size.y / 30.f;
    Canvas canvas(192, 128);
    const Shape field = roundedBox({0.f, 0.f}, size, 14.f);
    canvas.fill(field, blue);
    const Shape saltire =
        unite(segment({0.f, 0.f}, size, 6.f * unit), segment({size.x, 0.f}, {0.f, size.y}, 6.f * unit));
    canvas.fill(saltire, white);
    // The red diagonal bands lie beside the centre line, each on the left of its arm
    // as it runs out from the middle, so they turn like a pinwheel.
    const Shape redDiagonals{
        [=](Point p) {
            const Point v = p - centre;
            // Points from the middle to the corner of p's own quadrant. It reverses in the
            // opposite quadrant, and the sign of side with it, which gives the half-turn symmetry.
            const Point arm = normalised(Point(v.x < 0.f ? -size.x : size.x, v.y < 0.f ? -size.y : size.y));
            const float side = dot(v, Point(arm.y, -arm.x));
            // Negative inside the band, where side runs from 0 to 2 units (about 8.53). For v =
            // (48, 27) side is about 4.16 and the result -4.16, inside; for v = (48, 37) side is
            // about -4.16 and the result 4.16, outside.
            return std::max(-side, side - 2.f * unit);
        },
        {0.f, 0.f},
        size};
    canvas.fill(redDiagonals, red);
    const Shape cross = unite(roundedBox({0.f, centre.y - 5.f * unit}, {size.x, centre.y + 5.f * unit}, 0.f),
                              roundedBox({centre.x - 5.f * unit, 0.f}, {centre.x + 5.f * unit, size.y}, 0.f));
    canvas.fill(cross, white);
    // Taking 2 units off each side narrows the bars from 10 units to 6, about 25.6 pixels, and
    // leaves the white showing as a border.
    canvas.fill(grown(cross, -2.f * unit), red);
    // Comes last, since the diagonals run into the corners that the field rounds off.
    canvas.keepInside(field);
    return canvas.picture();
}

}  // namespace

// The flag is handed over as a function, so building the table draws nothing. The closing true is
// the fallback mark that registerLanguages passes on. Keys must match the Turkish table's, as
// scenes look up both languages by the same key.
Language english() {
    return {"en", flag, {
        {"logo.top", "Block"},
        {"logo.bottom", "Tower"},

        {"menu.minutes", " minutes"},
        {"menu.start", "Start Game"},
        {"menu.leaderboard", "Leaderboard"},
        {"menu.classic", "Classic Game"},
        {"menu.twoPlayers", "Two Players"},
        {"twoPlayers.name1", "Player 1"},
        {"twoPlayers.name2", "Player 2"},
        {"twoPlayers.turn1", "Player 1's Turn"},
        {"twoPlayers.turn2", "Player 2's Turn"},
        {"twoPlayers.wins1", "Player 1 Wins!"},
        {"twoPlayers.wins2", "Player 2 Wins!"},
        {"twoPlayers.winsSoFar", "Wins"},
        {"menu.score", "Score: "},

        {"bomb.hurry3", "Hurry Up! Last 3 seconds"},
        {"bomb.hurry2", "Hurry Up! Last 2 seconds"},
        {"bomb.hurry1", "Hurry Up! Last 1 second"},
        {"bomb.hurry", "Hurry Up!"},
        {"bomb.yourTurn", "It's Your Turn"},
        {"bomb.computersTurn", "Computer Playing"},
        {"bomb.youWin", "You Win!"},
        {"bomb.computerWins", "Computer Win!"},
        {"bomb.turnKeys", "A/D turn the view"},
        {"bomb.card.match", "This match"},
        {"bomb.card.total", "Total score"},
        {"bomb.card.again", "Play Again"},
        {"bomb.card.menu", "Menu"},

        {"pushKeys", "←/→ push the block"},

        {"classicMenu.vsComputer", "You VS PC"},
        {"classicMenu.free", "Free Mode"},

        {"tower.restart", "Play Again"},
        {"tower.moveBlocks", "Move the Blocks"},
        {"tower.rotateCamera", "Rotate Camera"},
        {"tower.instructions", "Moving you want\nClick on the blocks and\nMove with the arrow keys."},
        {"tower.understood", "Ready!"},
        {"tower.hintTouch", "Touch a block"},
        {"tower.hintPush", "Hold: the block slides"},
        {"tower.hintCamera", "Hold: the camera turns"},
        {"tower.fell", "The Tower Fell"},
        {"tower.again", "Play Again"},
        {"tower.youWin", "You Win!"},
        {"tower.youLose", "Computer Win!"},
        {"classic.yourTurn", "It's your turn"},
        {"classic.computersTurn", "Computer Plays "},
    }, true};
}

}  // namespace bt::scenes

/*
 * Supplies the German language for the tests: german() bundles the code "de", the caption table
 * and germanFlag. The flag is handed over as a function and not called here, so its picture is
 * drawn when the receiver asks for it. A number is not part of the entry: the language gets it
 * from its place in the list it is appended to.
 */
#pragma once
// A third language for the tests alone, German: a table and a flag, as a new language
// would be added to the game.
#include "scenes/assets/picture_canvas.h"
#include "scenes/assets/language.h"

namespace bt::testing {

inline content::Picture germanFlag() {
    using namespace assets;
    Canvas canvas(192, 128);
    // Only the field has rounded corners, of radius 14; the stripes are plain rectangles that run
    // to the edges.
    const Shape field = roundedBox({0.f, 0.f}, {192.f, 128.f}, 14.f);
    const unsigned stripes[] = {0x000000, 0xDD0000, 0xFFCE00};
    // Both edges come from k / 3 of the height, so neighbours share an edge: about 0 to 42.7, 42.7
    // to 85.3 and 85.3 to 128.
    for (int k = 0; k < 3; ++k)
        canvas.fill(roundedBox({0.f, 128.f * static_cast<float>(k) / 3.f}, {192.f, 128.f * static_cast<float>(k + 1) / 3.f}, 0.f),
                    rgb(stripes[k]));
    // Must follow the fills, since it trims what is already painted to the rounded field.
    canvas.keepInside(field);
    return canvas.picture();
}

// The table has no "menu.twoPlayers", which both menus look up, so in German that caption comes
// from the fallback language.
inline scenes::Language german() {
    return {"de", germanFlag, {
        {"logo.top", "Block"},
        {"logo.bottom", "Turm"},
        {"menu.minutes", " Minuten"},
        {"menu.start", "Spiel starten"},
        {"menu.leaderboard", "Bestenliste"},
        {"menu.classic", "Klassisch"},
        {"menu.score", "Punkte: "},
        {"bomb.hurry3", "Schnell! Noch 3 Sekunden"},
        {"bomb.hurry2", "Schnell! Noch 2 Sekunden"},
        {"bomb.hurry1", "Schnell! Noch 1 Sekunde"},
        {"bomb.hurry", "Schnell!"},
        {"bomb.yourTurn", "Du bist dran"},
        {"bomb.computersTurn", "Der Computer spielt"},
        {"bomb.youWin", "Du gewinnst!"},
        {"bomb.computerWins", "Der Computer gewinnt!"},
        {"bomb.turnKeys", "A/D Ansicht drehen"},
        {"bomb.card.match", "Dieses Spiel"},
        {"bomb.card.total", "Gesamtpunkte"},
        {"bomb.card.again", "Nochmal"},
        {"bomb.card.menu", "Menü"},
        {"pushKeys", "←/→ Block schieben"},
        {"classicMenu.vsComputer", "Du gegen PC"},
        {"classicMenu.free", "Freies Spiel"},
        {"tower.restart", "Neu starten"},
        {"tower.moveBlocks", "Blöcke bewegen"},
        {"tower.rotateCamera", "Kamera drehen"},
        {"tower.instructions", "Tippe die Blöcke an,\ndie du bewegen willst,\nund schiebe sie mit den Pfeilen."},
        {"tower.understood", "Verstanden!"},
        {"tower.hintTouch", "Tippe einen Block an"},
        {"tower.hintPush", "Halten: der Block gleitet"},
        {"tower.hintCamera", "Halten: die Kamera dreht"},
        {"tower.fell", "Der Turm ist gefallen"},
        {"tower.again", "Nochmal"},
        {"tower.youWin", "Du gewinnst!"},
        {"tower.youLose", "Verloren!"},
        {"classic.yourTurn", "Du bist dran"},
        {"classic.computersTurn", "Der Computer spielt"},
    }};
}

}  // namespace bt::testing

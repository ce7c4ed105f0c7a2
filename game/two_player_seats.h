#pragma once
// The two seats of a match passed from hand to hand on one phone: seat 0 is player 1,
// who moves first, seat 1 player 2, who takes the turns the computer takes alone.
#include "platform/types.h"

#include <array>
#include <string>
#include <string_view>

namespace bt {

inline constexpr int kKoltukSayisi = 2;

// Each player's colour, on the turn banner and on their score.
inline constexpr std::array<Colour, kKoltukSayisi> koltukRengi{Colour{0.32f, 0.62f, 1, 1}, Colour{1, 0.55f, 0.18f, 1}};
// The same colours as ink on a light face (the bomb match's banner, the classic turn
// sign), deep enough to read there.
inline constexpr std::array<Colour, kKoltukSayisi> koltukMurekkebi{Colour{0.1f, 0.32f, 0.75f, 1},
                                                                   Colour{0.66f, 0.26f, 0, 1}};

// The settings that count each seat's wins, one pair per kind of match.
inline constexpr std::array<std::string_view, kKoltukSayisi> bombaGalibiyetleri{"BombaOyuncu1Galibiyet",
                                                                                  "BombaOyuncu2Galibiyet"};
inline constexpr std::array<std::string_view, kKoltukSayisi> klasikGalibiyetleri{"KlasikOyuncu1Galibiyet",
                                                                                   "KlasikOyuncu2Galibiyet"};

// The key of a seat's text in the language tables: what is "name", "turn" or "wins".
inline std::string koltukYazisi(std::string_view what, int koltuk) {
    return "twoPlayers." + std::string(what) + std::to_string(koltuk + 1);
}

// Adds a win to the seat's count as stored now; the count stops at the largest number
// the file holds.
void galibiyetSay(std::string_view anahtar);

// Both seats' stored wins as a line for the end of a match: "Galibiyetler: 3 – 2".
std::string galibiyetTablosu(int dil, const std::array<std::string_view, kKoltukSayisi>& anahtarlar);

}  // namespace bt

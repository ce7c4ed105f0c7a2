#pragma once
// The state that the classic match, free play and the classic menu share across their
// scenes: the class-wide fields of `tekraroyna`, which that behaviour keeps its name for,
// and their reset. Both the game and the menus include it.
#include <array>
#include <cstdint>

namespace bt {

struct KlasikDurum {
    inline static std::int32_t bloksayisi = 0;
    inline static std::int32_t boolzaman = 0;
    inline static std::int32_t sirakimde = 0;  // 0 the player, 1 the computer
    inline static float zaman = 0;
    inline static float zaman2 = 0;
    inline static bool yukari = true;
    inline static float sure = 3.0f;  // settle time after a recorded fall
    inline static std::array<std::int32_t, 100> dizi{};
    inline static std::array<std::int32_t, 100> dizi2{};
    inline static std::int32_t dizi2sayi = 0;
    inline static std::int32_t karsilastirma = 0;
    inline static std::int32_t ikiblokdusmekontrolu = 0;
    inline static std::int32_t oyunbittidurumu = 0;
    inline static std::array<std::int32_t, 17> kat{};
    inline static std::int32_t playsayi = 0;
    inline static std::int32_t kazandinizses = 0;
    inline static std::int32_t dil = 0;  // the classic scenes' language number: 0 Turkish, 1 English, ...
    // 1: two players on one phone, the second in place of the computer (the classic
    // menu's third button); a replay keeps it.
    inline static std::int32_t ikioyuncu = 0;

    static void oyunusifirla();
};

}  // namespace bt

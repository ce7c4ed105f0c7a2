#pragma once
// The bomb match's controller: the turn protocol between the player and the computer,
// the bomb clock, the explosion and the score. Its class-wide state is shared with the
// blocks, the balance watcher and the four steering buttons.
#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/random.h"
#include "platform/rendering.h"
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bt {

inline constexpr int kBlokSayisi = 51;
// 17 floors of 3 make the 51 blocks, so the two constants must change together.
inline constexpr int kKatSayisi = 17;

class YeniOyunPcScripti : public Behaviour {
public:
    // These static initialisers run once for the program, not per match, so whatever must be fresh
    // in a new match has to be assigned explicitly.
    inline static bool solRotateDurumu = false;
    inline static bool sagRotateDurumu = false;
    inline static bool solYonDurumu = false;
    inline static bool sagYonDurumu = false;
    inline static ObjectRef KupSecimiObje;
    inline static std::int32_t KupKilit = 0;
    inline static std::int32_t Sira = 0;
    // Valid indices run from 0 to 50, and each slot starts false.
    inline static std::array<bool, kBlokSayisi> KuplerBool{};
    inline static std::array<bool, kKatSayisi> KatDurum{};
    inline static bool GameOverDurumu = false;
    inline static std::int32_t SiraKimde = 0;
    inline static float TimerBombSure = 0;
    inline static std::int32_t Skor = 0;
    inline static std::int32_t KupSecilenInt = 0;

    ObjectRef Kamera;
    std::array<ObjectRef, kBlokSayisi> Kup{};
    bool durum = true;
    std::int32_t RandomSayi = 0;
    std::vector<std::int32_t> CekilecekSayilar;
    RandomGenerator rnd;
    std::int32_t kupHareketDurumu = 0;
    std::int32_t Buyuk27Durumu = 0;
    Vec3 targetPoint;
    Quat targetRotation{0, 0, 0, 0};
    float timer = 0;
    float timer2 = 0;
    ObjectRef BildirimAnimator;
    ObjectRef BildirimText;
    ObjectRef TimerText;
    ObjectRef AceleEtText;
    ObjectRef SkorText;
    std::int32_t OyunSirasi = 0;
    float radius = 10;
    float power = 5;
    float upforce = 0;
    ObjectRef silindir;
    ObjectRef dinamit1, dinamit2, dinamit3, dinamit4;
    ObjectRef efekt;
    ObjectRef efektNeredenCikacak;
    ObjectRef AceleEtPanel;
    ObjectRef y, x, z, t;
    float timerAceleEt = 0;
    float timerAceleEt2 = 0;
    std::int32_t birkez = 0;
    std::string AceleEt3, AceleEt2, AceleEt1, AceleEt0;
    std::string SiraSizdeString;
    std::string SiraPcdeString;
    std::string KazananSiz;
    std::string KazananPc;
    // Differs from birkez only in its capital letter; they are separate variables, so mind the
    // case when editing.
    std::int32_t Birkez = 0;
    std::int32_t Birkez2 = 0;

private:
    Interstitial gecisreklami;

public:
    ObjectRef arkaplanSes;
    ObjectRef ClickSes;
    ObjectRef SaatliBombaSes;
    ObjectRef PatlamaSes;
    ObjectRef kazandinizSes;
    ObjectRef kaybettinizSes;
    ObjectRef siraSes;
    std::int32_t sesDurumu = 0;
    Sprite SesAc;
    Sprite SesKapa;

    // A match passed from hand to hand (the menu's two-player button): the second seat
    // takes the computer's turns, and each seat scores the blocks of its own turns.
    inline static std::array<std::int32_t, 2> KoltukSkoru{};
    std::array<ObjectRef, 2> KoltukSkorText{};  // each seat's score, in a two-player match
    float donusKalan = 0;                       // degrees the rig has yet to turn toward the next seat
    int dil = 0;                                // the match's language, for the seats' texts

    void onCreate() override;
    void onFrame() override;

    void Reset();
    // The texts of the match in Turkish, in English, or in the language with this number.
    void TrVoid();
    void EnVoid();
    void DilUygula(int dil);

    void TekrarOynaButon(int deger);
    void SesAcKapaButon();
    void GeriTusu();

    void PcOynasin();
    void OynamaBaslat();
    void kupuHareketEttir();
    Routine SiraPcdeBekleme();
    Routine SiraSizdeBekleme();

    void Patlama();
    void Puanlama();

    void ikiOyuncuHazirla();
    Routine SiraDegisimi();
    void koltugaDon();
    void koltukKazandi(int koltuk);

    // The clock as the match shows it: whole minutes and seconds, two digits each.
    static std::string saatYazisi(float saniye);
    // Static, so the result can depend on the block number and class-wide state but not on a
    // particular controller.
    static int puanDegeri(int blokNumarasi);

private:
    void kameraBak(ObjectRef blok);
    void aceleEtKontrolu();
    void ReklamAl();
    void ReklamSayGoster();
};

}  // namespace bt

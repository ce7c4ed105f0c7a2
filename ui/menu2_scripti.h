#pragma once
// The bomb-match menu: language, match length, total score, the start of the match
// with its loading bar, and the way into the classic menu.
#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/rendering.h"
#include "platform/scenes.h"
#include "platform/texts.h"
#include "shared/match_length.h"

#include <memory>
#include <string>
#include <vector>

namespace bt {

class Menu2Scripti : public Behaviour, public OyunSuresi {
public:
    ObjectRef LoadingBar;
    ObjectRef OyunSureScrollBar;

private:
    std::shared_ptr<SceneLoad> async;

public:
    ObjectRef KameraAnimasyon;
    ObjectRef TrObje;
    ObjectRef EnObje;
    ObjectRef ScrollText;
    ObjectRef SkorText;

private:
    std::string dakika = text(0, "menu.minutes");  // the first language's: " dakika"

public:
    Sprite LogoTr;
    Sprite LogoEn;
    ObjectRef Logo;
    ObjectRef OyunaBasla;
    ObjectRef LiderTablosu;

private:
    Banner bannerReklam;

public:
    ObjectRef click;
    ObjectRef KlasikOyun;  // the button into the classic menu; its caption follows the language
    ObjectRef IkiOyuncuBasla;  // the start of a two-player match; its caption follows the language
    // The flags and logos of the languages after the first two, in the order of their numbers.
    std::vector<ObjectRef> DigerDilObjeleri;
    std::vector<Sprite> DigerLogolar;

    void onCreate() override;
    void onFrame() override;

    void TrButonu();
    void EnButonu();
    void DilSecButonu(int dil);  // the flag of a language after the first two
    void OyunaBaslaButon();
    void LiderTablosuButon();
    void ScrollSure();
    void KlasikOyunButon();
    void IkiOyuncuButon();

private:
    void TrVoid();
    void EnVoid();
    void DilUygula(int dil);
    ObjectRef dilObjesi(int dil) const;
    Sprite logo(int dil) const;
    void GeriTusu();
    void ikiOyuncuYazisi(int dil);
    void BannerReklamGoster();
    void sureYazisiniGoster();
};

}  // namespace bt

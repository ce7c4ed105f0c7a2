#pragma once
// The bomb-match menu: language, match length, total score, the start of the match
// with its loading bar, and the way into the classic menu.
#include "platform/ads.h"
#include "platform/behaviour.h"
#include "platform/rendering.h"
#include "platform/scenes.h"

#include <memory>
#include <string>

namespace bt {

class Menu2Scripti : public Behaviour {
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
    inline static float IntScroll = 0;

private:
    std::string dakika = " dakika";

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

    void onCreate() override;
    void onFrame() override;

    void TrButonu();
    void EnButonu();
    void OyunaBaslaButon();
    void LiderTablosuButon();
    void ScrollSure();
    void KlasikOyunButon();

private:
    void TrVoid();
    void EnVoid();
    void GeriTusu();
    void BannerReklamGoster();
    void sureYazisiniGoster();
};

}  // namespace bt

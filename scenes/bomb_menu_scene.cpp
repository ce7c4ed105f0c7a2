// Scene 0, the bomb-match menu: a small wooden tower on a table behind the controls,
// seen by a gently swaying camera.
#include "scenes/scene_list.h"

#include "platform/texts.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/widget_kit.h"
#include "scenes/overlays.h"
#include "scenes/tower_layout.h"
#include "ui/menu2_scripti.h"

#include <functional>
#include <string>

namespace bt::scenes {

using namespace content;

namespace {

constexpr float column = 0.3f;  // the controls' column, as a fraction of the screen width

void buildBackdrop() {
    setSkyColour({0.52f, 0.7f, 0.88f, 1});
    setLightDirection({0.55f, -1.f, 0.45f});
    buildGround("Zemin", "zemin");
    buildTable("Masa", "masa", {0, 1, 0});
    buildTower({12, {0, 1, 0}, 25}, [](int k) { return "Blok " + std::to_string(k); }, [](int, int, ObjectRef) {});
}

// The rig sways about the tower's axis; the camera sits off to one side so the tower
// stands in the right half of the screen, clear of the controls.
ObjectRef buildSwayingCamera() {
    ObjectRef rig = createObject("KameraAnimasyon", {}, {0, 2.4f, 0});
    Vec3 eye{-3.7f, 1.7f, -10.5f};
    ObjectRef camera = createObject("Main Camera", rig, eye, rotationLookingAlong(Vec3{-3.7f, 0.5f, 0} - eye, {0, 1, 0}, {}));
    addCamera(camera, 50);
    addAnimator(rig, {AnimationState{"Salinma",
                                     {{0, {0, 2.4f, 0}, {0, -14, 0}},
                                      {5, {0, 2.6f, 0}, {2, 14, 0}},
                                      {10, {0, 2.4f, 0}, {0, -14, 0}}},
                                     true}});
    return rig;
}

}  // namespace

// Captions and the logo are left empty: the menu fills them in its language.
void buildBombMenu() {
    const auto& lib = assets::library();
    buildBackdrop();
    ObjectRef rig = buildSwayingCamera();

    ObjectRef controller = createObject("Menu2Scripti");
    auto& menu = addBehaviour<Menu2Scripti>(controller);
    menu.KameraAnimasyon = rig;

    menu.Logo = imageWidget("Logo", {}, placed({column, 0}, {0.5f, 0}, {0, 14}, {460, 230}), {});

    menu.ScrollText = textWidget("ScrollText", {}, placed({column, 0}, {0.5f, 0}, {0, 262}, {380, 46}), "", 34, palette::lightText);
    menu.OyunSureScrollBar = imageWidget("OyunSureScrollBar", {}, placed({column, 0}, {0.5f, 0}, {0, 312}, {400, 40}),
                                         lib.panel, palette::track);
    addScrollbar(menu.OyunSureScrollBar, 4, 0.25f, 0.25f, [&menu] { menu.ScrollSure(); });

    menu.OyunaBasla = captionButton("OyunaBasla", {}, placed({column, 0}, {0.5f, 0}, {0, 378}, {360, 104}), palette::go,
                                    "OyunaBaslaYazi", "", 40, [&menu] { menu.OyunaBaslaButon(); });
    // Beside the start, the same match for two players passing the phone; captioned in
    // the language the menu opens in, as the menu sets it.
    menu.IkiOyuncuBasla = captionButton("IkiOyuncuBasla", {}, placed({column, 0}, {0, 0}, {196, 378}, {220, 104}),
                                        palette::go, "IkiOyuncuBaslaYazi",
                                        text(languageOrFallback(systemLanguageNumber()), "menu.twoPlayers"), 28,
                                        [&menu] { menu.IkiOyuncuButon(); });
    menu.LoadingBar = imageWidget("LoadingBar", {}, placed({column, 0}, {0.5f, 0}, {0, 492}, {360, 16}), lib.panel, palette::track);
    addScrollbar(menu.LoadingBar, 0, 0, 0);
    setActive(menu.LoadingBar, false);

    menu.LiderTablosu = captionButton("LiderTablosu", {}, placed({column, 0}, {1, 0}, {-8, 526}, {232, 78}), palette::inactive,
                                      "LiderTablosuYazi", "", 26, [&menu] { menu.LiderTablosuButon(); },
                                      palette::inactiveText);
    menu.KlasikOyun = captionButton("KlasikOyun", {}, placed({column, 0}, {0, 0}, {8, 526}, {232, 78}), palette::elsewhere,
                                    "KlasikOyunYazi", "", 26, [&menu] { menu.KlasikOyunButon(); });

    // One flag for each language, in the order of their numbers, from the right edge leftwards
    // so the last stands in the corner: "TrObje", "EnObje", ...
    const int languages = languageCount();
    for (int dil = 0; dil < languages; ++dil) {
        auto n = static_cast<std::size_t>(dil);
        float x = -24.f - static_cast<float>(languages - 1 - dil) * 132.f;
        std::function<void()> choose = [&menu, dil] { menu.DilSecButonu(dil); };
        if (dil == 0) choose = [&menu] { menu.TrButonu(); };
        if (dil == 1) choose = [&menu] { menu.EnButonu(); };
        ObjectRef flag = imageButton(languageTitle(languageCode(dil)) + "Obje", {}, placed({1, 0}, {1, 0}, {x, 20}, {120, 80}),
                                     lib.flags[n], {}, choose);
        if (dil == 0) menu.TrObje = flag, menu.LogoTr = lib.logos[n];
        else if (dil == 1) menu.EnObje = flag, menu.LogoEn = lib.logos[n];
        else menu.DigerDilObjeleri.push_back(flag), menu.DigerLogolar.push_back(lib.logos[n]);
    }

    ObjectRef scorePanel = imageWidget("SkorPaneli", {}, placed({1, 0}, {1, 0}, {-24, 116}, {252, 60}), lib.panel, palette::panelDark);
    menu.SkorText = textWidget("SkorText", scorePanel, Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {232, 48}, false}, "", 30,
                               palette::gold);

    menu.click = createObject("click");
    addSoundSource(menu.click, lib.click);

    // The flags take the top right, so the music switch sits top left; the back key, which
    // leaves the game here, keeps to the bottom right above the banner strip.
    backKey(placed({1, 1}, {-20, -76}, {84, 84}));
    addMusicSwitch({{0, 0}, {0, 0}, {20, 20}, {84, 84}, false});
    addPromotionPanel();
    addScreenFade();
}

}  // namespace bt::scenes

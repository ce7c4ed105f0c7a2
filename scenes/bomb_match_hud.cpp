#include "scenes/bomb_match_hud.h"

#include "game/bomb/sag_rotate.h"
#include "game/bomb/sag_yon.h"
#include "game/bomb/sol_rotate.h"
#include "game/bomb/sol_yon.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "platform/texts.h"
#include "scenes/assets/library.h"
#include "scenes/widget_kit.h"
#include "ui/menu2_scripti.h"

namespace bt::scenes {

using namespace content;

namespace {

// The panel hangs in front of the camera rather than in the interface layer, so that its
// animation can slide it, text and all, down from above the screen's top edge. It keeps
// to the top centre, between the clock's column and the score's at 16:9 and above the
// tower's top floor.
void buildNotification(YeniOyunPcScripti& match, ObjectRef camera) {
    constexpr Vec3 settled{0, 0.75f, 2};
    ObjectRef panel = createObject("BildirimAnimator", camera, settled);
    addSpriteDisplay(panel, assets::library().notificationPanel, {1.1f, 0.33f});
    addAnimator(panel, {AnimationState{"BildirimAcma",
                                       {{0, {0, 1.3f, 2}, {}}, {0.32f, {0, 0.71f, 2}, {}}, {0.45f, settled, {}}},
                                       false}});
    ObjectRef text = createObject("BildirimText", panel, {0, 0.015f, 0});
    addWorldText(text, "", 0.085f, palette::messageInk);
    // The turn texts go blank for a moment between two turns: the banner shows the old
    // text fading into the new one instead.
    setTextCrossfade(text, 0.25f);
    match.BildirimAnimator = panel;
    match.BildirimText = text;
}

// The back key in the top left corner, the clock beside it and the hurry-up panel under
// both; the score in the top right corner with the replay and music buttons under it.
void buildStatus(YeniOyunPcScripti& match) {
    const auto& lib = assets::library();
    backKey(placed({0, 0}, {20, 24}, {84, 84}));
    ObjectRef clock = imageWidget("SaatPaneli", {}, placed({0, 0}, {118, 20}, {262, 96}), lib.panel, palette::panelDark);
    imageWidget("BombaSaati", clock, placed({0, 0.5f}, {0, 0.5f}, {8, 0}, {84, 84}), lib.bombClock);
    // Until the first frame counts down, the clock shows the whole match length.
    match.TimerText = textWidget("TimerText", clock, placed({1, 0.5f}, {1, 0.5f}, {-14, 0}, {156, 70}),
                                 YeniOyunPcScripti::saatYazisi(Menu2Scripti::IntScroll * 60), 54, palette::amber);

    ObjectRef score = imageWidget("SkorPaneli", {}, placed({1, 0}, {-20, 20}, {200, 96}), lib.panel, palette::panelDark);
    textWidget("SkorYildizi", score, placed({0, 0.5f}, {0, 0.5f}, {14, 0}, {60, 70}), "★", 48, palette::amber);
    match.SkorText = textWidget("SkorText", score, placed({1, 0.5f}, {1, 0.5f}, {-18, 0}, {110, 70}), "0", 54,
                                colours::white, TextAlign::Right);

    // Beside the tower rather than over its top floors, and left of the banner at 16:9.
    match.AceleEtPanel = imageWidget("AceleEtPanel", {}, placed({0, 0}, {20, 130}, {400, 60}), lib.panel, palette::hurry);
    match.AceleEtText = textWidget("AceleEtText", match.AceleEtPanel, Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {384, 50}, false},
                                   "", 27, colours::white);
    setActive(match.AceleEtPanel, false);
}

void buildButtons(YeniOyunPcScripti& match) {
    const auto& lib = assets::library();
    YeniOyunPcScripti* m = &match;
    imageButton("SesAcKapatButon", {}, placed({1, 0}, {-20, 130}, {84, 84}), lib.musicOn, {}, [m] { m->SesAcKapaButon(); });
    match.SesAc = lib.musicOn;
    match.SesKapa = lib.musicOff;

    ObjectRef replay = imageButton("TekrarOyna", {}, placed({1, 0}, {-120, 130}, {96, 84}), lib.button, palette::replay,
                                   [m] { m->TekrarOynaButon(0); });
    textWidget("TekrarOynaIsareti", replay, Layout{{0.5f, 0.44f}, {0.5f, 0.5f}, {}, {80, 64}, false}, "↻", 50, colours::white);
}

template <class Button>
ObjectRef holdButton(std::string_view name, Vec2 corner, Vec2 offset, Sprite sprite, std::string key, std::string hint) {
    ObjectRef b = imageButton(name, {}, placed(corner, offset, {124, 124}), sprite);
    // Both strings are this call's own copies, so moving them leaves the caller's hint intact for
    // the second button of the pair.
    addHoldKey(b, std::move(key), std::move(hint));
    addBehaviour<Button>(b);
    return b;
}

void buildHoldButtons(int language) {
    const auto& lib = assets::library();
    std::string turn = text(language, "bomb.turnKeys");
    std::string push = text(language, "pushKeys");
    holdButton<SolRotate>("SolRotate", {0, 1}, {24, -24}, lib.turnLeft, "a", turn);
    holdButton<SagRotate>("SagRotate", {0, 1}, {164, -24}, lib.turnRight, "d", turn);
    holdButton<SolYon>("SolYon", {1, 1}, {-164, -24}, lib.arrowLeft, "left", push);
    holdButton<SagYon>("SagYon", {1, 1}, {-24, -24}, lib.arrowRight, "right", push);
}

}  // namespace

void buildBombMatchHud(YeniOyunPcScripti& match, ObjectRef camera, int language) {
    buildNotification(match, camera);
    buildStatus(match);
    buildButtons(match);
    buildHoldButtons(language);
}

}  // namespace bt::scenes

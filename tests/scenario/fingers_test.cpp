// Fingers on the matches, on a 2400x1080 screen (an 800x360 page at pixel ratio 3, so
// three pixels here are one there): a floor reads large enough for a thumb, a tap beside
// the tower chooses the nearest block, a drag turns the view and chooses nothing, a pinch
// zooms within the limits, and the back key on the screen does what the back key does.
#include "game/bomb/kup_script.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/classic/tekraroyna.h"
#include "game/free/zoomarti.h"
#include "game/free/zoomeksi.h"
#include "platform/objects.h"
#include "platform/rendering.h"
#include "scenes/scene_list.h"
#include "scenes/tower_layout.h"
#include "tests/support/engine_test.h"
#include "tests/support/game_run.h"
#include "tests/support/phone_screen.h"
#include "ui/menu2_scripti.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <numbers>
#include <string>

namespace bt::testing {
namespace {

using T = engine::InputEvent::Type;
constexpr float css = 3;  // screen pixels to one of the page's
constexpr float W = 2400, H = 1080;

class FingersTest : public EngineTest {
protected:
    FingersTest() : EngineTest(shippedConfig()) { screen_ = &phone_; }

    void SetUp() override {
        EngineTest::SetUp();
        scenes::registerAll();
        Menu2Scripti::IntScroll = 2;
        tekraroyna::dil = 0;
    }
    void open(int scene) {
        ASSERT_TRUE(engine().loadNow(scene));
        frames(3);
    }
    void finger(T type, int id, Vec2 at) { engine().input().push({type, id, at.x, at.y, {}, 0}); }
    void tapAt(Vec2 at) {
        finger(T::PointerDown, 5, at);
        finger(T::PointerUp, 5, at);
        frames(1);
    }
    // One finger from a to b in steps, a frame each.
    void drag(Vec2 a, Vec2 b, int steps = 6) {
        finger(T::PointerDown, 6, a);
        for (int k = 1; k <= steps; ++k) {
            float f = static_cast<float>(k) / static_cast<float>(steps);
            finger(T::PointerMove, 6, {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
            frames(1);
        }
        finger(T::PointerUp, 6, b);
        frames(1);
    }
    // Two fingers about the screen's centre, from `from` apart to `to` apart.
    void pinch(float from, float to, int steps = 10) {
        Vec2 c{W / 2, H / 2};
        finger(T::PointerDown, 7, {c.x - from / 2, c.y});
        finger(T::PointerDown, 8, {c.x + from / 2, c.y});
        frames(1);
        for (int k = 1; k <= steps; ++k) {
            float d = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
            finger(T::PointerMove, 7, {c.x - d / 2, c.y});
            finger(T::PointerMove, 8, {c.x + d / 2, c.y});
            frames(1);
        }
        finger(T::PointerUp, 7, {c.x - to / 2, c.y});
        finger(T::PointerUp, 8, {c.x + to / 2, c.y});
        frames(1);
    }
    // The height on the page, in its pixels, of a floor of the tower at world point p.
    float floorPixels(Vec3 p) {
        Vec2 low = seenAt(p, W, H), high = seenAt(p + Vec3{0, scenes::blockSize.y, 0}, W, H);
        return std::abs(low.y - high.y) / css;
    }
    // Where the bomb tower's front face is seen at the middle of a floor: its left and
    // right edges (the rig as it starts, the camera straight in front of the tower).
    std::pair<Vec2, Vec2> floorEdges(int floor) {
        float mid = 1 + (static_cast<float>(floor) + 0.5f) * scenes::blockSize.y;
        Vec2 a = seenAt({0.9f, mid, -0.9f}, W, H), b = seenAt({-0.9f, mid, -0.9f}, W, H);
        return a.x < b.x ? std::pair{a, b} : std::pair{b, a};
    }
    int chosenFloor() {
        ObjectRef chosen = YeniOyunPcScripti::KupSecimiObje;
        auto* block = chosen ? behaviourOf<KupScript>(chosen) : nullptr;
        return block ? block->KatDurumu : -1;
    }

    PhoneScreen phone_{2400, 1080};
};

TEST_F(FingersTest, TheBombMatchOpensWithFloorsAThumbCanChooseAndZoomsToLargerOnes) {
    open(1);
    // The tower's front face, straight ahead of the camera, at its foot, middle and top.
    for (float y : {1.15f, 3.55f, 5.95f}) EXPECT_GE(floorPixels({0, y, -0.9f}), 13.f) << "at height " << y;
    pinch(300, 2000);
    EXPECT_GE(floorPixels({0, 3.55f, -0.9f}), 24.f) << "zoomed in as far as it goes";
    float nearest = floorPixels({0, 3.55f, -0.9f});
    pinch(300, 2000);
    EXPECT_FLOAT_EQ(floorPixels({0, 3.55f, -0.9f}), nearest) << "no nearer than the limit";
    pinch(2000, 100, 20);
    EXPECT_GE(floorPixels({0, 3.55f, -0.9f}), 11.f) << "no further than a little beyond the opening view";
}

TEST_F(FingersTest, ATapBesideTheTowerChoosesTheNearestBlockOfThatFloorAndItsOutlineShows) {
    open(1);
    for (int floor : {2, 8, 15}) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        YeniOyunPcScripti::KupSecimiObje = {};
        auto [left, right] = floorEdges(floor);
        tapAt({right.x + 15 * css, right.y});  // 15 px of the page right of the tower
        EXPECT_EQ(chosenFloor(), floor);
        frames(1);
        ASSERT_FALSE(phone_.last.outlined.empty()) << "the chosen block is outlined";
        YeniOyunPcScripti::KupSecimiObje = {};
        tapAt({left.x - 40 * css, left.y});  // 40 px off: beyond a fingertip
        EXPECT_EQ(chosenFloor(), -1);
    }
}

TEST_F(FingersTest, ADragOverTheTowerTurnsTheViewInThePlayersTurnOnlyAndChoosesNothing) {
    open(1);
    auto* match = behaviourOf<YeniOyunPcScripti>(findObject("YeniOyunPcScripti"));
    ASSERT_TRUE(match);
    ObjectRef rig = findObject("Kamera");
    YeniOyunPcScripti::KupSecimiObje = {};
    Quat before = rotation(rig);
    Vec3 front{0, 3.5f, -0.9f};  // the middle of the tower's face towards the camera
    float frontX = seenAt(front, W, H).x;
    drag({W / 2, H / 2}, {W / 2 + 600, H / 2});
    EXPECT_GT(seenAt(front, W, H).x, frontX + 100) << "the tower turns with the finger";
    EXPECT_FALSE(YeniOyunPcScripti::KupSecimiObje) << "a drag chooses nothing";
    Vec3 was = rotateVector(before, {0, 0, 1}), now = rotateVector(rotation(rig), {0, 0, 1});
    float turned = std::abs(std::atan2(was.x, was.z) - std::atan2(now.x, now.z)) * 180.f / std::numbers::pi_v<float>;
    EXPECT_GT(std::min(turned, 360.f - turned), 30.f) << "a third of the screen turns the view a good way";

    match->OyunSirasi = 1;  // the computer's turn: the turn buttons do nothing, nor do fingers
    before = rotation(rig);
    drag({W / 2, H / 2}, {W / 2 - 600, H / 2});
    EXPECT_EQ(rotation(rig), before);
}

TEST_F(FingersTest, ThePinchInTheTowerScenesKeepsTheZoomButtonsLimitsAndThereAFloorReadsLarge) {
    for (int scene : {3, 4}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        open(scene);
        ObjectRef camera = currentCamera();
        float opening = fieldOfView(camera);
        pinch(300, 3000);
        EXPECT_FLOAT_EQ(fieldOfView(camera), zoomarti::enDarAci);
        // The tower's edge nearest the camera, at the height the camera looks.
        ObjectRef rig = findObject("kamera");
        Vec3 eye = position(camera), axis = position(rig) + rotateVector(rotation(rig), {0, 0, 4.58f});
        Vec3 towards = Vec3{eye.x - axis.x, 0, eye.z - axis.z}.normalised();
        Vec3 edge{axis.x + towards.x * 0.9f, eye.y - 0.45f, axis.z + towards.z * 0.9f};
        EXPECT_GE(floorPixels(edge), 24.f);
        pinch(3000, 100, 30);
        EXPECT_FLOAT_EQ(fieldOfView(camera), zoomeksi::enGenisAci);
        EXPECT_GT(opening, zoomarti::enDarAci);
        EXPECT_LT(opening, zoomeksi::enGenisAci);
    }
}

TEST_F(FingersTest, ADragUpOrDownRaisesOrLowersTheViewWithinItsReach) {
    struct Case { int scene; const char* camera; float lowest, highest; };
    for (Case c : {Case{1, "Main Camera", -2.2f, 1.6f}, Case{3, "Main Camera", -2.f, 1.5f}, Case{4, "Main Camera", -2.f, 3.5f}}) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        open(c.scene);
        ObjectRef camera = findObject(c.camera);
        float start = localPosition(camera).y;
        drag({W / 2, 200}, {W / 2, H - 100});
        drag({W / 2, 200}, {W / 2, H - 100});
        EXPECT_NEAR(localPosition(camera).y - start, c.highest, 1e-4f) << "the tower follows the finger down: the view rises";
        for (int k = 0; k < 4; ++k) drag({W / 2, H - 100}, {W / 2, 100});
        EXPECT_NEAR(localPosition(camera).y - start, c.lowest, 1e-4f);
    }
}

TEST_F(FingersTest, TheBackKeyOnTheScreenDoesWhatTheBackKeyDoesThere) {
    // The bomb match goes back to its menu, the classic match one scene back, free play two.
    for (auto [scene, after] : {std::pair{1, 0}, std::pair{3, 2}, std::pair{4, 2}}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        open(scene);
        send(T::PressWidget, "GeriTusu");
        send(T::ReleaseWidget, "GeriTusu");
        frames(2);
        EXPECT_EQ(engine().scenes().current(), after);
    }
}

// The promotion panel's close button takes a fingertip's reach all round its picture: a
// tap 20 px of the page beside it (40 here, on the panel's picture or off its corner)
// closes the panel and never opens the store.
TEST(PromotionClose, ATapBesideTheCloseButtonClosesThePanelAndOpensNoStore) {
    // The panel's top right corner is at (1252, 210) on the 1280x720 screen; the close
    // button's centre 20 in from it.
    for (std::string beside : {"1192 230", "1232 190", "1272 270"}) {
        SCOPED_TRACE(beside);
        std::filesystem::path dir = scratch("promotion_close_" + beside.replace(4, 1, "_"));
        std::filesystem::create_directories(dir / "data");
        std::ofstream(dir / "data" / "settings") << "blocktower-settings 1\nReklam 1\n";
        GameRun r = runGame(dir, "at 1.0 tap " + beside.replace(4, 1, " ") + "\nat 1.5 quit\n", "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(r.events("url").empty());
        EXPECT_FALSE(r.events("active", {{"object", "ReklamPerde"}, {"on", "false"}}).empty()) << "the panel closed";
    }
}

// In the two menus the back key leaves the game: the one on the screen leaves it the same
// way, at the same moment, with the same record.
TEST(MenuBackKey, TheBackKeyOnTheScreenLeavesTheGameAsTheBackKeyDoes) {
    for (const char* scene : {"0", "2"}) {
        SCOPED_TRACE(std::string("scene ") + scene);
        auto leave = [&](const std::string& how, const std::string& down, const std::string& up) {
            return runGame(scratch(std::string("menu_back_") + scene + how),
                           "at 0.5 " + down + "\nat 0.55 " + up + "\nat 3 quit\n", std::string("--scene ") + scene);
        };
        GameRun key = leave("key", "key escape down", "key escape up");
        GameRun screen = leave("screen", "press widget \"GeriTusu\"", "release widget \"GeriTusu\"");
        EXPECT_EQ(screen.status, key.status) << screen.errors;
        ASSERT_FALSE(key.events("quit").empty() && key.events("exit").empty()) << "the back key leaves the menu";
        EXPECT_EQ(screen.trace, key.trace);
    }
}

}  // namespace
}  // namespace bt::testing

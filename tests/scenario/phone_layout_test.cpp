// Every scene on phone-sized screens held sideways (16:9, 20:9, and 2400x1080 as an
// 800x360 page at pixel ratio 3) in both languages: every control takes a fingertip,
// none overlaps another, the bomb match's interface stays clear of itself and of the
// tower, texts fit, nothing lies under a notch, and the keys are named only once a key
// was pressed.
#include "engine/core/layout/screen_layout.h"
#include "engine/render/text_raster.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/classic/tekraroyna.h"
#include "game/two_player_seats.h"
#include "platform/behaviour.h"
#include "platform/objects.h"
#include "platform/settings.h"
#include "platform/texts.h"
#include "scenes/scene_list.h"
#include "scenes/tower_layout.h"
#include "shared/two_players.h"
#include "tests/support/engine_test.h"
#include "tests/support/phone_screen.h"
#include "ui/menu2_scripti.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bt::testing {
namespace {

// Opens the game's scenes on simulated phone screens and measures where the layout puts their
// widgets and where points of the world land on the same screen. The fixture passes its
// PhoneScreen to EngineTest, registers the scenes and sets the language before a test opens any
// scene. The layout tests then walk the world's objects, pick out the ones that matter and compare
// their rectangles with each other or with a limit. The language, match mode and safe insets are
// static state that outlives a test, so each has to be set anew or put back. Phone is the
// parameter that repeats every test for each size and language.
struct Phone {
    int w, h;
    bool english;
};

// GoogleTest needs these suffixes to be unique and made of letters, digits and underscores, as in
// 1280x720_tr.
std::string describe(const ::testing::TestParamInfo<Phone>& p) {
    return std::to_string(p.param.w) + "x" + std::to_string(p.param.h) + (p.param.english ? "_en" : "_tr");
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x 10 and one starting there are apart. A rectangle of no width inside another still counts as
// overlapping.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool insideOf(const Rect& in, const Rect& out) {
    // A hundredth of a pixel on each side keeps float rounding from failing a widget that lies
    // exactly on the border.
    constexpr float e = 0.01f;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e && in.y + in.h <= out.y + out.h + e;
}
// Coordinates are cut to whole pixels, so two rectangles in a message may seem only to touch when
// they overlap by a fraction.
std::string show(const Rect& r) {
    std::string shown = "(";
    shown.append(std::to_string(int(r.x))).append(",").append(std::to_string(int(r.y)));
    shown.append(" ").append(std::to_string(int(r.w))).append("x").append(std::to_string(int(r.h))).append(")");
    return shown;
}

class PhoneLayoutTest : public EngineTest, public ::testing::WithParamInterface<Phone> {
protected:
    PhoneLayoutTest() : EngineTest(shippedConfig()), phone_(GetParam().w, GetParam().h) { screen_ = &phone_; }

    void SetUp() override {
        EngineTest::SetUp();
        scenes::registerAll();
        Menu2Scripti::IntScroll = 2;  // the bomb match's length, as its menu leaves it
        // The language is held both in this static and in the saved setting; both get the same
        // value so that code reading either one agrees.
        tekraroyna::dil = GetParam().english ? 1 : 0;
        setSetting("Dil", GetParam().english ? 1 : 0);
    }
    void TearDown() override {
        // The insets belong to ScreenLayout itself, not to one engine, so a notch set by one test
        // would stay for the next. Done here, the reset also happens when an assertion ends a test
        // early.
        engine::ScreenLayout::setSafeInsets({});
        EngineTest::TearDown();
    }

    void open(int scene) {
        ASSERT_TRUE(engine().loadNow(scene));
        // A frame is run after loading so that nothing is measured on a scene that has not been
        // updated yet.
        frames(1);
    }
    // The tests rely on null for a reference to no object: it ends the climb through parents, and
    // a null parent marks a widget that stands on the screen itself.
    const engine::Object* get(ObjectRef r) { return engine().world().get(r); }
    bool isAncestor(ObjectRef a, ObjectRef b) {
        // Climbs from b through its parents, so a grandparent counts too, but an object is not its
        // own ancestor.
        for (const engine::Object* o = get(b); o; o = get(o->parent))
            if (o->parent == a) return true;
        return false;
    }
    // What a finger can press, as the input router sees it.
    bool isControl(ObjectRef r) {
        const engine::Object* o = get(r);
        // Stretched widgets are left out because they fill an area instead of having a size of
        // their own. A widget without an image can still be a control, but one whose image is
        // disabled cannot.
        return o && o->widget && !o->widget->layout.stretch && (o->button || o->scrollbar || !o->behaviours.empty()) &&
               (!o->image || o->image->enabled) && engine().world().activeInScene(r);
    }
    std::vector<ObjectRef> controls() {
        std::vector<ObjectRef> found;
        for (ObjectRef r : engine().world().order())
            if (isControl(r)) found.push_back(r);
        return found;
    }
    std::string name(ObjectRef r) { return get(r) ? get(r)->name : "?"; }
    const engine::ScreenLayout& layout() { return engine().layout(); }

    PhoneScreen phone_;
};

constexpr int everyScene[] = {0, 1, 2, 3, 4};

TEST_P(PhoneLayoutTest, EveryControlTakesAFingertipAndNoneTakesAnothersPresses) {
    for (int scene : everyScene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        open(scene);
        std::vector<ObjectRef> shown = controls();
        ASSERT_FALSE(shown.empty());
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // A control inside another shares its area by design, so only unrelated pairs are
                // compared.
                if (isAncestor(shown[i], shown[j]) || isAncestor(shown[j], shown[i])) continue;
                // The areas that take presses are compared, not the pictures: two buttons can look
                // apart while their touch areas meet.
                EXPECT_FALSE(overlap(layout().touchRect(shown[i]), layout().touchRect(shown[j])))
                    << name(shown[i]) << " " << show(layout().touchRect(shown[i])) << " and " << name(shown[j]) << " "
                    << show(layout().touchRect(shown[j]));
            }
        // The panels, dialogs and bars that show later too: everything the scene holds.
        for (ObjectRef r : std::vector<ObjectRef>(engine().world().order()))
            if (get(r) && get(r)->widget && !get(r)->activeSelf) engine().world().get(r)->activeSelf = true;
        // The minimum is given in interface units and scaled to this screen's pixels, less a hair
        // for rounding. From here on every panel is switched on at once, some of them covering
        // others on purpose, so only sizes are measured.
        float fingertip = engine::ScreenLayout::minimumTouch * layout().uiScale() - 0.01f;
        // The list is gathered again because the one above holds only what was showing when the
        // scene opened.
        for (ObjectRef r : controls()) {
            Rect t = layout().touchRect(r);
            EXPECT_GE(t.w, fingertip) << name(r);
            EXPECT_GE(t.h, fingertip) << name(r);
        }
    }
}

// What every scene shows when it opens: its panels, buttons and labels on the screen
// itself (the promotion panel, which covers the menu on purpose, comes later).
TEST_P(PhoneLayoutTest, NoSceneOpensWithTwoOfItsWidgetsOverlapping) {
    for (int scene : everyScene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        open(scene);
        std::vector<ObjectRef> shown;
        for (ObjectRef r : engine().world().order()) {
            const engine::Object* o = get(r);
            // Children lie on their parents and would always overlap them, so only widgets without
            // a parent are taken. One with an image counts if the image is enabled, and one
            // without an image needs some text.
            bool seen = o && o->widget && !o->widget->layout.stretch && !get(o->parent) && engine().world().activeInScene(r) &&
                        (o->image ? o->image->enabled : o->text && !o->text->text.empty());
            if (seen) shown.push_back(r);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(overlap(layout().widgetRect(shown[i]), layout().widgetRect(shown[j])))
                    << name(shown[i]) << " " << show(layout().widgetRect(shown[i])) << " and " << name(shown[j]) << " "
                    << show(layout().widgetRect(shown[j]));
    }
}

TEST_P(PhoneLayoutTest, NothingAtTheEdgesLiesUnderANotchOrTheGestureBar) {
    // A phone held sideways with its notch on the left: 47, 47 and 21 of 800 x 360.
    engine::ScreenLayout::setSafeInsets({47.f / 800, 0, 47.f / 800, 21.f / 360});
    for (int scene : everyScene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        open(scene);
        // The insets are fractions of the screen: at 2400x1080 they take 141 pixels from the left
        // and right and 63 from the bottom, leaving 2118 by 1017.
        Rect safe = layout().safeRect();
        for (ObjectRef r : engine().world().order()) {
            const engine::Object* o = get(r);
            // Children are checked here as well as their parents, since a child can stick out past
            // its parent. Stretched widgets may run under the notch.
            if (!o || !o->widget || o->widget->layout.stretch || !engine().world().activeInScene(r)) continue;
            EXPECT_TRUE(insideOf(layout().widgetRect(r), safe)) << o->name << " " << show(layout().widgetRect(r));
        }
    }
}

// The bomb match's interface at the top and the hold buttons at the bottom keep clear of
// each other, of the turn banner hung before the camera and of the tower, and the
// design's texts fit their panels in either language.
TEST_P(PhoneLayoutTest, TheBombMatchInterfaceNeverOverlapsItselfOrTheTower) {
    // The match against the computer and the match between two players, whose seats' scores
    // stand where the single score does.
    std::vector<std::string> hurry, bannerTexts;
    for (bool twoPlayers : {false, true}) {
        SCOPED_TRACE(twoPlayers ? "two players" : "against the computer");
        // The mode has to be set before the scene is loaded, so that the match starts in it.
        IkiOyuncuModu::bomba = twoPlayers;
        open(1);
        auto* match = behaviourOf<YeniOyunPcScripti>(findObject("YeniOyunPcScripti"));
        ASSERT_TRUE(match);
        // The panel is switched on so that its place is checked together with everything it can
        // appear beside.
        setActive(match->AceleEtPanel, true);
        std::vector<std::pair<std::string, Rect>> parts;
        for (ObjectRef r : engine().world().order()) {
            const engine::Object* o = get(r);
            if (o && o->widget && !get(o->parent) && !o->widget->layout.stretch && engine().world().activeInScene(r))
                parts.emplace_back(o->name, layout().widgetRect(r));
        }
        float w = static_cast<float>(GetParam().w), h = static_cast<float>(GetParam().h);
        auto seenRect = [&](const std::vector<Vec3>& points) {
            // The limits start the wrong way round so that the first point replaces all four. The
            // result is an upright box around the points, which is stricter than their true
            // outline; it needs at least one point.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (Vec3 p : points) {
                Vec2 s = seenAt(p, w, h);
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
            }
            return Rect{x0, y0, x1 - x0, y1 - y0};
        };
        // The banner: its picture's corners, 1.1 by 0.33 about its place.
        ObjectRef banner = findObject("BildirimAnimator");
        // The banner is an object in the world, not a widget, so the layout has no rectangle for
        // it. Its corners are turned with it and projected to the screen instead.
        Vec3 c = position(banner);
        Quat q = rotation(banner);
        std::vector<Vec3> corners;
        for (float sx : {-0.55f, 0.55f})
            for (float sy : {-0.165f, 0.165f}) corners.push_back(c + rotateVector(q, {sx, sy, 0}));
        Rect bannerRect = seenRect(corners);
        // Added to the list, the banner is held clear of the interface here and of the tower
        // further down.
        parts.emplace_back("BildirimAnimator", bannerRect);
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " " << show(parts[i].second) << " and " << parts[j].first << " " << show(parts[j].second);

        // The tower, seen from every side the rig turns to: its blocks' corners.
        ObjectRef rig = findObject("Kamera");
        // Steps of 30 degrees give twelve views, from 0 to 330, as the tower's outline widens and
        // narrows with the angle.
        for (float yaw = 0; yaw < 360; yaw += 30) {
            setRotation(rig, quatFromEuler({0, yaw, 0}));
            std::vector<Vec3> tower;
            for (int k = 0; k < 51; ++k) {
                ObjectRef b = findObject(std::to_string(k));
                // Corners are half a block from its centre and turn with the block, so blocks laid
                // crosswise are measured correctly. The 51 blocks give 408 points.
                Vec3 half = scenes::blockSize * 0.5f;
                for (float sx : {-1.f, 1.f})
                    for (float sy : {-1.f, 1.f})
                        for (float sz : {-1.f, 1.f})
                            tower.push_back(position(b) + rotateVector(rotation(b), {half.x * sx, half.y * sy, half.z * sz}));
            }
            Rect towerRect = seenRect(tower);
            // On a screen 720 high the tower must take up more than 489.6 pixels, so moving the
            // camera back is no way to make room for the interface.
            EXPECT_GT(towerRect.h, 0.68f * h) << "the tower fills most of the height, seen from " << yaw;
            EXPECT_GE(towerRect.y + towerRect.h, 0) << yaw;
            // Since y grows downwards, y plus height is the tower's lower edge.
            EXPECT_LE(towerRect.y + towerRect.h, h) << "its foot on the screen, seen from " << yaw;
            for (const auto& [part, r] : parts)
                EXPECT_FALSE(overlap(r, towerRect)) << part << " " << show(r) << " over the tower " << show(towerRect) << " from " << yaw;
        }
        // The texts are copied because the match object belongs to the loaded scene, while they
        // are measured after the loop has moved on.
        hurry = {match->AceleEt3, match->AceleEt2, match->AceleEt1, match->AceleEt0};
        for (const std::string* text : {&match->SiraSizdeString, &match->SiraPcdeString, &match->KazananSiz, &match->KazananPc})
            bannerTexts.push_back(*text);
    }
    // The mode is static, so it is put back for the tests that follow.
    IkiOyuncuModu::bomba = false;
    const int language = GetParam().english ? 1 : 0;
    std::vector<std::string> names;
    for (int seat = 0; seat < kKoltukSayisi; ++seat) {
        bannerTexts.push_back(text(language, koltukYazisi("turn", seat)));
        bannerTexts.push_back(text(language, koltukYazisi("wins", seat)));
        names.push_back(text(language, koltukYazisi("name", seat)));
    }

    render::TextRaster raster;
    std::string message;
    // Only the text widths need a font. Skipping this late means the placement checks above have
    // already run without one.
    if (!raster.open(message)) GTEST_SKIP() << message;
    // Each text is rendered at its size and its width compared with the room it has. The banner's
    // are rendered at 100 pixels, where 1.0 of the 1.1 wide picture comes to 100 / 0.085, about
    // 1176 pixels, leaving a margin at the sides.
    for (const std::string& text : hurry)
        EXPECT_LE(raster.render(text, 27, render::Align::Centre, glm::vec4(1)).width, 384) << text;
    // The banner's words are 0.085 high on its 1.1 wide picture.
    for (const std::string& text : bannerTexts)
        EXPECT_LE(raster.render(text, 100, render::Align::Centre, glm::vec4(1)).width, 100 * 1.0f / 0.085f) << text;
    for (const std::string& name : names)
        EXPECT_LE(raster.render(name, 24, render::Align::Left, glm::vec4(1)).width, 150) << name;
}

TEST_P(PhoneLayoutTest, TheKeysAreNamedOnlyOnceAKeyOfTheKeyboardWasPressed) {
    open(1);
    // Each call runs a frame before it looks, so input pushed beforehand has been handled and the
    // picture searched is the newest.
    auto hinted = [&] {
        frames(1);
        return std::any_of(phone_.last.ui.begin(), phone_.last.ui.end(),
                           [](const render::UiDraw& d) { return d.text.find("←/→") != std::string::npos; });
    };
    EXPECT_FALSE(hinted()) << "a phone's player never sees the keys";
    engine().input().push({engine::InputEvent::Type::PointerDown, 1, 10, 10, {}, 0});
    engine().input().push({engine::InputEvent::Type::PointerUp, 1, 10, 10, {}, 0});
    EXPECT_FALSE(hinted()) << "a touch names no keys";
    send(engine::InputEvent::Type::KeyDown, "d");
    EXPECT_TRUE(hinted());
    // The key is let go before the next scene opens, so the hint there cannot come from a key
    // still held down.
    send(engine::InputEvent::Type::KeyUp, "d");
    open(3);
    EXPECT_TRUE(hinted()) << "once shown, they stay for the run";
}

// Three sizes in two languages make six runs of every test. The last size has the proportions of
// 1600x720 at a larger scale, which shows up a size fixed in raw pixels.
INSTANTIATE_TEST_SUITE_P(Phones, PhoneLayoutTest,
                         ::testing::Values(Phone{1280, 720, false}, Phone{1280, 720, true}, Phone{1600, 720, false},
                                           Phone{1600, 720, true}, Phone{2400, 1080, false}, Phone{2400, 1080, true}),
                         describe);

}  // namespace
}  // namespace bt::testing

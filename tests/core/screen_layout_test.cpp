// The screen layout on its own: the interface scales with the screen from the reference
// 1280 x 720, a widget sits by its anchor and pivot, an object that is no widget reads as
// its parent's rectangle, and the covered edges keep widgets clear but not a backdrop.
#include "engine/core/layout/screen_layout.h"
#include "room_test.h"

namespace bt::testing {
namespace {

struct SizedScreen final : engine::Screen {
    int w, h;
    SizedScreen(int w_, int h_) : w(w_), h(h_) {}
    int width() const override { return w; }
    int height() const override { return h; }
    std::uint32_t makeTexture(const std::function<content::Picture()>&) override { return 0; }
    bool present(const std::function<void(render::Frame&)>&) override { return false; }
    void presentAgain() override {}
};

void expectRect(Rect r, Rect want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.w, want.w);
    EXPECT_FLOAT_EQ(r.h, want.h);
}

class ScreenLayoutTest : public RoomTest {
protected:
    void TearDown() override { engine::ScreenLayout::setSafeInsets({}); }
    // Reference pixels: the anchor and pivot default to the centre.
    ObjectRef widget(Vec2 size, Vec2 corner = {0.5f, 0.5f}, Vec2 offset = {}, bool stretch = false) {
        engine::ObjectParts parts;
        parts.widget = engine::WidgetPart{};
        content::Layout& l = parts.widget->layout;
        l.anchor = l.pivot = corner;
        l.offset = offset;
        l.size = size;
        l.stretch = stretch;
        return object("w", parts);
    }
    SizedScreen screen{2560, 1600};  // twice the reference across, more than twice down
    engine::ScreenLayout layout{world, screen};
};

TEST_F(ScreenLayoutTest, AWidgetSitsByItsAnchorAndPivotInScaledReferencePixels) {
    EXPECT_FLOAT_EQ(layout.uiScale(), 2.f) << "the reference fitted inside the screen";
    ObjectRef corner = widget({100, 40}, {0, 0}, {10, 20});
    expectRect(layout.widgetRect(corner), {20, 40, 200, 80});
    ObjectRef centred = widget({100, 40});
    expectRect(layout.widgetRect(centred), {1180, 760, 200, 80});
    ObjectRef label = object("label", {}, corner);
    expectRect(layout.widgetRect(label), layout.widgetRect(corner));
    expectRect(layout.widgetRect(ObjectRef{}), layout.screenRect());
    Rect touch = layout.touchRect(corner);
    EXPECT_FLOAT_EQ(touch.h, engine::ScreenLayout::minimumTouch * 2) << "grown to a fingertip";
    EXPECT_FLOAT_EQ(touch.w, 200);
}

TEST_F(ScreenLayoutTest, CoveredEdgesKeepWidgetsClearButNotABackdrop) {
    engine::SafeInsets notch;
    notch.left = 0.1f;
    engine::ScreenLayout::setSafeInsets(notch);
    ObjectRef corner = widget({100, 40}, {0, 0});
    EXPECT_FLOAT_EQ(layout.widgetRect(corner).x, 256);
    ObjectRef backdrop = widget({}, {}, {}, true);
    expectRect(layout.widgetRect(backdrop), layout.screenRect());
}

}  // namespace
}  // namespace bt::testing

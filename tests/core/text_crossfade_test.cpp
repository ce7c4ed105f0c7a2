// A text with a cross-fade shows its old words fading into the new ones, and a blank of a
// moment between two texts shows as the old words fading straight into the next; what the
// trace records is unchanged.
#include "platform/widgets.h"
#include "tests/support/engine_test.h"
#include "tests/support/phone_screen.h"

#include <map>
#include <string>

namespace bt::testing {
namespace {

using namespace content;

class TextCrossfadeTest : public EngineTest {
protected:
    TextCrossfadeTest() { screen_ = &screen; }
    // How strongly each text shows in the last frame drawn.
    std::map<std::string, float> shown() {
        std::map<std::string, float> texts;
        for (const render::UiDraw& d : screen.last.ui)
            if (d.kind == render::UiDraw::Kind::Text) texts[d.text] = d.colour.a;
        return texts;
    }
    PhoneScreen screen{1280, 720};
};

TEST_F(TextCrossfadeTest, ABlankBetweenTwoTextsShowsAsTheOldFadingIntoTheNew) {
    ObjectRef banner;
    load([&] {
        banner = createObject("banner");
        addWidget(banner, {{0.5f, 0}, {0.5f, 0}, {0, 20}, {400, 60}, false});
        addText(banner, "Old", 30, {0, 0, 0, 1});
        setTextCrossfade(banner, 0.25f);
    });
    frames(1);
    EXPECT_EQ(shown(), (std::map<std::string, float>{{"Old", 1.f}})) << "laid out with the scene: no fade";
    setWidgetText(banner, "");
    frames(12);  // 0.2 s of a blank
    EXPECT_EQ(shown(), (std::map<std::string, float>{{"Old", 1.f}})) << "the old words stay through the blank";
    setWidgetText(banner, "New");
    frames(9);  // 0.15 s into the fade
    auto mid = shown();
    ASSERT_EQ(mid.size(), 2u);
    EXPECT_NEAR(mid["New"], 0.6f, 0.05f);
    EXPECT_NEAR(mid["Old"], 0.4f, 0.05f);
    frames(6);
    EXPECT_EQ(shown(), (std::map<std::string, float>{{"New", 1.f}}));
    EXPECT_EQ(traced("text", {{"object", "banner"}}).size(), 2u) << "the trace records the blank and the new text";

    setWidgetText(banner, "");
    frames(20);  // a blank that no text follows soon ends
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace bt::testing

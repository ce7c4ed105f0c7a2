// Texts on the result cards and the classic turn sign read at a glance: each ink stands
// at least 4.5:1 against the opaque face it is drawn on (relative luminance, sRGB).
#include "game/two_player_seats.h"
#include "scenes/widget_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bt::scenes {
namespace {

double channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(Colour c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(Colour a, Colour b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ReadableText, InkAgainstItsFace) {
    struct Case {
        const char* what;
        Colour ink, face;
    } cases[] = {
        {"result card headline and labels", palette::lightText, palette::cardSlate},
        {"result card points", palette::gold, palette::cardSlate},
        {"result dialog's tower line", palette::cream, palette::cardSlate},
        {"Play Again on the dialog", palette::darkText, palette::cream},
        {"Play Again on the bomb match's card", palette::darkText, palette::replay},
        {"turn sign", palette::signInk, palette::signBoard},
        {"player 1 on the bomb match's banner", koltukMurekkebi[0], colours::white},
        {"player 2 on the bomb match's banner", koltukMurekkebi[1], colours::white},
        {"player 1 on the turn sign", koltukMurekkebi[0], palette::signBoard},
        {"player 2 on the turn sign", koltukMurekkebi[1], palette::signBoard},
    };
    for (const Case& c : cases) {
        EXPECT_GE(contrast(c.ink, c.face), 4.5) << c.what;
        EXPECT_EQ(c.face.a, 1.f) << c.what << ": a see-through face lets the scene behind change the contrast";
    }
}

}  // namespace
}  // namespace bt::scenes

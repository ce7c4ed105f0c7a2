/*
 * Checks the text rasteriser with real fonts: which file is chosen, how an unusable one is
 * reported, and the colour, height, alignment and empty cases of its bitmaps. BT_FONT steers the
 * choice, so each test holds it at a known value through FontVariable while it runs. The
 * OpenRaster tests clear it and open a raster before their body starts. Ink means pixels with
 * alpha above zero, and layout is judged by proportions and ranges, as the system's font decides
 * the exact shapes.
 */
#include "engine/render/text_raster.h"
#include "tests/support/scratch.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace {

using bt::render::Align;
using bt::render::Bitmap;
using bt::render::TextRaster;

// Sets or clears BT_FONT for one test and puts back what was there.
class FontVariable {
public:
    // Null clears the variable. The old value is copied before the change, because setenv and
    // unsetenv may invalidate the pointer getenv returned.
    explicit FontVariable(const char* value) {
        if (const char* old = std::getenv("BT_FONT")) saved_ = old;
        if (value)
            setenv("BT_FONT", value, 1);
        else
            unsetenv("BT_FONT");
    }
    ~FontVariable() {
        // No saved value means the variable was not set, which differs from set but empty, so it
        // is removed again.
        if (saved_)
            setenv("BT_FONT", saved_->c_str(), 1);
        else
            unsetenv("BT_FONT");
    }
    FontVariable(const FontVariable&) = delete;
    FontVariable& operator=(const FontVariable&) = delete;

private:
    std::optional<std::string> saved_;
};

std::uint8_t alphaAt(const Bitmap& b, int x, int y) {
    return b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4 + 3];
}

// Columns from left up to but not including right: ink in columns 3 to 7 gives 3 and 8. Without
// ink the starting values remain, so look at pixels before using the span.
struct Ink {
    int left = std::numeric_limits<int>::max(), right = -1, pixels = 0;
};

Ink inkInRows(const Bitmap& b, int fromRow, int toRow) {
    Ink ink;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < b.width; ++x)
            if (alphaAt(b, x, y) > 0) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                ++ink.pixels;
            }
    return ink;
}

class OpenRaster : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        // A fatal failure here makes the test framework skip the test's body, so no test draws
        // with a raster that did not open.
        ASSERT_TRUE(raster.open(message)) << message;
    }
    // Declared before raster, so BT_FONT is already cleared when the raster is built and is put
    // back only after it is destroyed.
    FontVariable systemFont{nullptr};
    TextRaster raster;
};

TEST(FontSearch, SystemFontHasEveryTurkishLetter) {
    FontVariable systemFont(nullptr);
    const std::string path = TextRaster::fontPath();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
    ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
    // The letters ı, ş, ğ, ç, ö, ü and their capitals, İ among them. A missing one does not stop
    // the loop, so one run names them all.
    for (std::uint32_t letter :
         {0x131u, 0x130u, 0x15Fu, 0x15Eu, 0x11Fu, 0x11Eu, 0xE7u, 0xC7u, 0xF6u, 0xD6u, 0xFCu, 0xDCu})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << path << " lacks U+" << std::hex << letter;
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(FontSearch, UnusableNamedFontIsReportedAndDrawsNothing) {
    const std::filesystem::path folder = bt::testing::scratch("unusable-font");
    const std::string damaged = (folder / "damaged-font.ttf").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font is opened.
    std::ofstream(damaged) << "not a font at all";
    for (const std::string& path : {std::string("/nonexistent/font.ttf"), damaged, folder.string()}) {
        SCOPED_TRACE(path);
        FontVariable named(path.c_str());
        // A named font is returned as given even when it cannot be used, with no fall back to a
        // system font.
        EXPECT_EQ(TextRaster::fontPath(), path);
        TextRaster raster;
        std::string message;
        EXPECT_FALSE(raster.open(message));
        EXPECT_FALSE(raster.isOpen());
        EXPECT_NE(message.find("BT_FONT"), std::string::npos) << message;
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_TRUE(raster.render("Sıra Sizde", 24.f, Align::Centre, glm::vec4(1.f)).empty());
    }
}

TEST_F(OpenRaster, TurkishTextHasInkInTheGivenColour) {
    const Bitmap text = raster.render("Sıra Bilgisayarda", 32.f, Align::Centre, {1.f, 0.5f, 0.f, 0.8f});
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.rgba.size(), static_cast<std::size_t>(text.width) * text.height * 4);
    EXPECT_GT(text.width, 4 * text.height);
    EXPECT_GT(inkInRows(text, 0, text.height).pixels, 500);
    int strongest = 0;
    for (std::size_t i = 0; i < text.rgba.size(); i += 4) {
        // Every pixel carries the text's colour, clear ones too; only alpha varies with the glyph.
        // 0.5 * 255 = 127.5 rounds to 128, and full coverage at 0.8 gives 204.
        ASSERT_EQ(text.rgba[i], 255);
        ASSERT_EQ(text.rgba[i + 1], 128);
        ASSERT_EQ(text.rgba[i + 2], 0);
        strongest = std::max<int>(strongest, text.rgba[i + 3]);
    }
    EXPECT_EQ(strongest, 204);
}

TEST_F(OpenRaster, EveryLineAddsOneLineOfHeight) {
    const Bitmap one = raster.render("Sıra Sizde", 40.f, Align::Centre, glm::vec4(1.f));
    const Bitmap two = raster.render("Sıra\nSizde", 40.f, Align::Centre, glm::vec4(1.f));
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    const float ratio = static_cast<float>(two.height) / static_cast<float>(one.height);
    // If one line is 50 pixels high, two must come to between 91 and 109.
    EXPECT_GT(ratio, 1.8f);
    EXPECT_LT(ratio, 2.2f);
    EXPECT_LT(two.width, one.width);
    EXPECT_GT(one.height, 40);
    EXPECT_LT(one.height, 60);
}

TEST_F(OpenRaster, ShortLineIsPlacedByTheAlignment) {
    struct Case {
        Align align;
        float expectedCentre;  // of the short line's ink, as a fraction of the width
    };
    for (const Case c : {Case{Align::Left, 0.05f}, Case{Align::Centre, 0.5f}, Case{Align::Right, 0.95f}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        const Bitmap text = raster.render("WWWWWWWW\nİ", 30.f, c.align, glm::vec4(1.f));
        ASSERT_FALSE(text.empty());
        // With two lines, the lower half of the bitmap holds only the short one.
        const Ink shortLine = inkInRows(text, text.height / 2, text.height);
        ASSERT_GT(shortLine.pixels, 0);
        const float centre =
            0.5f * static_cast<float>(shortLine.left + shortLine.right) / static_cast<float>(text.width);
        // Ink from 190 to 210 in a width of 400 centres at 0.5. The tolerance keeps the three
        // cases apart: up to 0.11, 0.44 to 0.56, and from 0.89.
        EXPECT_NEAR(centre, c.expectedCentre, 0.06f);
    }
}

TEST_F(OpenRaster, NothingToDrawGivesAnEmptyBitmap) {
    EXPECT_TRUE(raster.render("", 24.f, Align::Left, glm::vec4(1.f)).empty());
    EXPECT_TRUE(raster.render("\n\n", 24.f, Align::Left, glm::vec4(1.f)).empty());
    // NaN is tried as well because it compares false with everything, so a plain size <= 0 test
    // would not catch it.
    for (float size : {0.f, -12.f, std::nanf("")})
        EXPECT_TRUE(raster.render("Sıra Sizde", size, Align::Left, glm::vec4(1.f)).empty()) << size;
}

}  // namespace

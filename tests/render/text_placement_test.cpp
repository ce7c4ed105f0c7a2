/*
 * Checks where a text picture lands in its rect and how long finished text pictures are kept, both
 * without opening a window. placeText is tested as plain arithmetic on sizes. TextCache only does
 * the bookkeeping: it hands texture ids back through endFrame and clear, and whoever calls them
 * has to release the textures.
 */
#include "engine/render/text_cache.h"
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace bt::render {
namespace {

TEST(TextPlacement, AlignsAndShrinksUniformlyIntoTheRect) {
    const struct {
        const char* what;
        Align align;
        int w, h;
        PixelRect expected;
    } cases[] = {
        {"left", Align::Left, 50, 20, {10, 30, 50, 20}},
        {"centre", Align::Centre, 50, 20, {35, 30, 50, 20}},
        {"right", Align::Right, 50, 20, {60, 30, 50, 20}},
        {"odd centring lands on a whole pixel", Align::Centre, 51, 21, {35, 30, 51, 21}},
        {"too wide", Align::Centre, 200, 20, {10, 35, 100, 10}},
        {"too tall", Align::Right, 50, 80, {85, 20, 25, 40}},
        {"exactly fits", Align::Left, 100, 40, {10, 20, 100, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiDraw box;
        box.x = 10;
        box.y = 20;
        box.w = 100;
        box.h = 40;
        box.align = c.align;
        const PixelRect r = placeText(box, c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.w, c.expected.w);
        EXPECT_FLOAT_EQ(r.h, c.expected.h);
    }
}

TEST(TextPlacement, NothingToPlaceOrNoRoomGivesAnEmptyRect) {
    UiDraw box;
    box.w = 100;
    box.h = 40;
    EXPECT_FLOAT_EQ(placeText(box, 0, 20).w, 0);
    box.w = -5;
    EXPECT_FLOAT_EQ(placeText(box, 50, 20).w, 0);
}

TEST(TextCache, KeepsWhatIsDrawnAndHandsBackWhatIsNot) {
    TextCache cache;
    cache.insert("Skor", 24, Align::Left, {7, 40, 20});
    cache.insert("Sıra", 24, Align::Left, {8, 40, 20});
    EXPECT_EQ(cache.find("Skor", 24, Align::Centre), nullptr) << "alignment is part of the key";
    EXPECT_EQ(cache.find("Skor", 30, Align::Left), nullptr) << "size is part of the key";
    std::vector<TextureId> released;
    for (std::uint64_t frame = 0; frame < TextCache::keepFrames + 5; ++frame) {
        // The lookup itself marks an entry as used, so "Skor" outlives keepFrames while "Sıra",
        // never looked up here, runs out.
        ASSERT_NE(cache.find("Skor", 24, Align::Left), nullptr) << "frame " << frame;
        for (TextureId t : cache.endFrame()) released.push_back(t);
    }
    // Id 8 must come back exactly once, or its texture would be released twice.
    EXPECT_EQ(released, std::vector<TextureId>{8});
    EXPECT_EQ(cache.find("Sıra", 24, Align::Left), nullptr);
    EXPECT_EQ(cache.find("Skor", 24, Align::Left)->texture, 7u);
    EXPECT_EQ(cache.clear(), std::vector<TextureId>{7});
    EXPECT_EQ(cache.find("Skor", 24, Align::Left), nullptr);
}

}  // namespace
}  // namespace bt::render

/*
 * Draws the game's pictures in memory and checks size, ink and corners, then that the fade is
 * solid black and that two logo titles give different bytes. The last test sends the lettered
 * pictures through an asset registry into a screen that keeps the pixels instead of uploading
 * them, and compares each with a fresh draw on the test's own thread. Pixels are four bytes each
 * with alpha last, which every index here relies on.
 */
#include "engine/core/assets/asset_registry.h"
#include "scenes/assets/pictures.h"
#include "scenes/assets/language.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using bt::content::Picture;
namespace assets = bt::assets;

// In a picture 128 wide, (127, 0) reads byte 127 * 4 + 3 = 511. The index is unchecked, so x and y
// must lie inside the picture.
std::uint8_t alphaAt(const Picture& b, int x, int y) {
    return b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4 + 3];
}

TEST(Pictures, EachHasItsSizeAndInkAndIconsHaveClearCorners) {
    struct Case {
        const char* name;
        std::function<Picture()> draw;
        int width, height;
        // False for a picture that covers its whole area, as the fade does.
        bool clearCorners;
    };
    const Case cases[] = {
        {"logo tr", [] { return assets::logoPicture("Blok", "Kulesi"); }, 512, 256, true},
        {"logo en", [] { return assets::logoPicture("Block", "Tower"); }, 512, 256, true},
        {"music on", assets::musicOnPicture, 128, 128, true},
        {"music off", assets::musicOffPicture, 128, 128, true},
        {"flag tr", bt::scenes::shippedLanguages()[0].flag, 192, 128, true},
        {"flag en", bt::scenes::shippedLanguages()[1].flag, 192, 128, true},
        {"left", assets::leftArrowPicture, 128, 128, true},
        {"right", assets::rightArrowPicture, 128, 128, true},
        {"turn left", assets::turnLeftPicture, 128, 128, true},
        {"turn right", assets::turnRightPicture, 128, 128, true},
        {"zoom in", assets::zoomInPicture, 128, 128, true},
        {"zoom out", assets::zoomOutPicture, 128, 128, true},
        {"button", assets::buttonPicture, 256, 96, true},
        {"panel", assets::panelPicture, 512, 384, true},
        {"notification", assets::notificationPanelPicture, 512, 192, true},
        {"close", assets::closeButtonPicture, 96, 96, true},
        {"hand", assets::handPicture, 128, 128, true},
        {"cups game", assets::cupsGamePicture, 512, 256, true},
        {"marbles game", assets::marblesGamePicture, 512, 256, true},
        {"bomb clock", assets::bombClockPicture, 256, 256, true},
        {"fade", assets::fadePicture, 64, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = c.draw();
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        // Fatal on a mismatch, since the loops and corner lookups below index by the expected
        // size.
        ASSERT_EQ(picture.rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        int opaque = 0;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4) opaque += picture.rgba[i] == 255;
        // Only alpha 255 counts, so soft edges add nothing: 128 x 128 is 16384 pixels, and at
        // least 1639 must be opaque.
        EXPECT_GT(opaque, c.width * c.height / 10);
        if (!c.clearCorners) continue;
        // The first element spells out std::pair so that the list's type can be deduced; the bare
        // braces then convert to it.
        for (auto [x, y] : {std::pair{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}}) {
            EXPECT_EQ(alphaAt(picture, x, y), 0) << x << "," << y;
        }
    }
}

TEST(Pictures, FadeIsOpaqueBlack) {
    const Picture fade = assets::fadePicture();
    for (std::size_t i = 0; i < fade.rgba.size(); i += 4) {
        ASSERT_EQ(fade.rgba[i] | fade.rgba[i + 1] | fade.rgba[i + 2], 0);
        ASSERT_EQ(fade.rgba[i + 3], 255);
    }
}

// Both logos have the same size, so only the pixels can tell them apart.
TEST(Pictures, LogosCarryTheirOwnTitle) { EXPECT_NE(assets::logoPicture("Blok", "Kulesi").rgba, assets::logoPicture("Block", "Tower").rgba); }


// Keeps the picture of every texture it is asked to make.
struct KeepingScreen : bt::engine::Screen {
    std::vector<Picture> kept;
    int width() const override { return 1280; }
    int height() const override { return 720; }
    bool present(const std::function<void(bt::render::Frame&)>&) override { return false; }
    void presentAgain() override {}
    // Ids are the count after the push, so the first is 1 and the picture of id n sits at kept[n -
    // 1].
    std::uint32_t makeTexture(const std::function<Picture()>& draw) override {
        kept.push_back(draw());
        return static_cast<std::uint32_t>(kept.size());
    }
};

// Lettering goes through the font library, which the worker threads share.
TEST(Pictures, LetteredPicturesDrawnSideBySideAreTheSameBytes) {
    const std::vector<std::function<Picture()>> draws = {
        [] { return assets::logoPicture("Blok", "Kulesi"); },           [] { return assets::logoPicture("Block", "Tower"); },
        assets::cupsGamePicture,                              assets::marblesGamePicture};
    KeepingScreen screen;
    bt::engine::NullSpeaker speaker;
    bt::engine::AssetRegistry registry(screen, speaker);
    std::vector<bt::Sprite> sprites;
    // All four go in under one name, which leaves the returned handles to tell them apart.
    for (const auto& d : draws) sprites.push_back(registry.addSprite("lettered", d));
    registry.makeTextures(sprites);
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const std::uint32_t id = registry.texture(sprites[k]);
        // An id of 0 would wrap in id - 1 below. Going through the id, not k, keeps the check
        // independent of the order in which textures were made.
        ASSERT_NE(id, 0u);
        EXPECT_EQ(screen.kept[id - 1].rgba, draws[k]().rgba) << k;
    }
}

}  // namespace

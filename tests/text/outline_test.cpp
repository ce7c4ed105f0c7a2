// The outline round lettering: the mask grown by a disc, pixel for pixel the same as
// looking at every pixel of the disc, however the work is cut short.
#include "scenes/assets/picture_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using bt::content::Picture;

// Every tap of the disc at every pixel, with nothing skipped.
Picture plainDilation(const Picture& mask, int r) {
    Picture out{mask.width + 2 * r, mask.height + 2 * r, {}};
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float alpha = 0.f;
            for (int dy = -r - 1; dy <= r + 1; ++dy)
                for (int dx = -r - 1; dx <= r + 1; ++dx) {
                    const float w = std::clamp(
                        static_cast<float>(r) + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
                    const int sx = x - r + dx, sy = y - r + dy;
                    if (w <= 0.f || sx < 0 || sy < 0 || sx >= mask.width || sy >= mask.height) continue;
                    alpha = std::max(alpha, w * mask.rgba[(static_cast<std::size_t>(sy) * mask.width + sx) * 4 + 3]);
                }
            out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha));
        }
    return out;
}

// Soft dots, a solid bar and a faint speck on a clear ground, with ink on the border too.
Picture fixtureMask() {
    Picture m{40, 24, std::vector<std::uint8_t>(40 * 24 * 4, 0)};
    auto ink = [&](int x, int y, int a) { m.rgba[(static_cast<std::size_t>(y) * m.width + x) * 4 + 3] = static_cast<std::uint8_t>(a); };
    for (int y = 4; y < 12; ++y)
        for (int x = 6; x < 20; ++x) ink(x, y, 255);
    for (int x = 6; x < 20; ++x) ink(x, 12, 128);
    ink(30, 18, 40);
    ink(0, 0, 255);
    ink(39, 23, 200);
    return m;
}

TEST(Outline, MatchesEveryTapOfTheDiscAtEveryRadius) {
    const Picture mask = fixtureMask();
    for (int r : {0, 1, 3, 6}) {
        SCOPED_TRACE(r);
        const Picture fast = bt::assets::dilated(mask, r);
        const Picture plain = plainDilation(mask, r);
        ASSERT_EQ(fast.width, plain.width);
        ASSERT_EQ(fast.height, plain.height);
        EXPECT_EQ(fast.rgba, plain.rgba);
    }
}

TEST(Outline, AnEmptyOrClearMaskGivesNoInk) {
    EXPECT_TRUE(bt::assets::dilated(Picture{}, 4).empty());
    const Picture clear{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)};
    const Picture out = bt::assets::dilated(clear, 3);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) ASSERT_EQ(out.rgba[i], 0);
}

}  // namespace

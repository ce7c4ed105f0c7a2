#include "engine/render/png.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <cstdio>

namespace bt::render {
namespace {

TEST(Png, WrittenPicturesReadBackExactly) {
    Bitmap b{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        b.rgba.insert(b.rgba.end(), {static_cast<std::uint8_t>(40 * i), 7, static_cast<std::uint8_t>(255 - i),
                                     static_cast<std::uint8_t>(100 + i)});
    }
    const std::string path = ::testing::TempDir() + "png_round_trip.png";
    ASSERT_TRUE(writePng(b, path));
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + 24), b.rgba) << "rows stay top first";
    stbi_image_free(data);
    std::remove(path.c_str());
}

TEST(Png, RefusesWhatCannotBeWritten) {
    EXPECT_FALSE(writePng(Bitmap{}, ::testing::TempDir() + "empty.png"));
    EXPECT_FALSE(writePng(Bitmap{2, 2, std::vector<std::uint8_t>(15)}, ::testing::TempDir() + "short.png"));
    EXPECT_FALSE(writePng(Bitmap{1, 1, {1, 2, 3, 4}}, "/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace bt::render

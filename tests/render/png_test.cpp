/*
 * Writes bitmaps as PNG files and checks them from outside the writer: a picture decoded by
 * stb_image must match byte for byte, unusable input must be refused, and a write that is cut
 * short must leave the older file alone. The cut-short write runs in a forked child, so the file
 * size limit never applies to the test process itself.
 */
#include "engine/render/png.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bt::render {
namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Png, WrittenPicturesReadBackExactly) {
    Bitmap b{3, 2, {}};
    for (int i = 0; i < 6; ++i) {
        // Red runs from 0 to 200 and alpha from 100 to 105, so swapped rows, mirrored columns or
        // mixed-up channels would all change the bytes.
        b.rgba.insert(b.rgba.end(), {static_cast<std::uint8_t>(40 * i), 7, static_cast<std::uint8_t>(255 - i),
                                     static_cast<std::uint8_t>(100 + i)});
    }
    const std::string path = ::testing::TempDir() + "png_round_trip.png";
    std::string error;
    ASSERT_TRUE(writePng(b, path, error)) << error;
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
    std::string error;
    EXPECT_FALSE(writePng(Bitmap{}, ::testing::TempDir() + "empty.png", error));
    // 2 by 2 pixels need 16 bytes; 15 is one short.
    EXPECT_FALSE(writePng(Bitmap{2, 2, std::vector<std::uint8_t>(15)}, ::testing::TempDir() + "short.png", error));
    EXPECT_FALSE(writePng(Bitmap{1, 1, {1, 2, 3, 4}}, "/nonexistent-folder/shot.png", error));
    EXPECT_EQ(error, "No such file or directory");
}

// A disk that fills up in the middle of a screenshot (a file size limit stands in for it)
// leaves the earlier screenshot as it was and no partial file beside it.
TEST(Png, AFullDiskLeavesTheEarlierPictureAndNoPartFile) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("png_full_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // fork.
    std::ofstream(path) << "earlier picture";

    Bitmap noisy{256, 256, std::vector<std::uint8_t>(256 * 256 * 4)};
    // Multiplication comes before the shift. The noise hardly compresses, so 262144 bytes stay far
    // above the 4096 byte limit.
    for (std::size_t i = 0; i < noisy.rgba.size(); ++i) noisy.rgba[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process; ignored, it lets the write call fail with an
        // error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        // _exit skips the exit handlers and stream buffers copied from the parent. Code 0 means
        // the write succeeded, 2 that it failed without a reason, 1 that it failed with one.
        _exit(writePng(noisy, path, error) ? 0 : error.empty() ? 2 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write is reported with its reason";
    EXPECT_EQ(contents(path), "earlier picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file is left";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bt::render

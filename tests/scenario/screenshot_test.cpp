// Screenshots of a windowed run (offscreen, without a display): the scripted one during
// the run and the one after it show the lit tower and the interface text.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/support/game_run.h"

namespace bt::testing {
namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool load(const std::string& file) {
        int n = 0;
        // The last argument makes stb_image deliver three bytes a pixel whatever the file holds,
        // which rgb and count rely on.
        unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 3);
        if (!data) return false;
        rgb.assign(data, data + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(data);
        return true;
    }
    // The right and bottom edges are not counted. Nothing is checked against the picture's size,
    // so callers must make sure that the area lies inside it.
    int count(int x0, int y0, int x1, int y1, bool (*test)(const unsigned char*)) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(&rgb[(static_cast<std::size_t>(y) * w + x) * 3]);
        return n;
    }
};

// Accepts warm tones: (150, 100, 60) passes, while a grey such as (120, 120, 120) fails because
// its channels do not fall from red to blue.
bool woodLike(const unsigned char* p) { return p[0] > p[1] && p[1] > p[2] && p[0] > 90 && p[0] - p[2] > 40; }
bool white(const unsigned char* p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }

TEST(Screenshot, WindowedRunShowsTheTowerAndItsText) {
    auto dir = scratch("screenshot");
    std::string during = (dir / "during.png").string(), after = (dir / "after.png").string();
    // The GL driver keeps memory until the process ends; that is not ours to report.
    GameRunOptions windowed;
    windowed.environment = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
    windowed.headless = false;
    GameRun run = runGame(dir, "at 0.5 screenshot \"" + during + "\"\n", "--scene towertest --seconds 1 --screenshot " + after,
                          windowed);
    // Checked before the skip below, so a run that crashed is not taken for a machine without a
    // window.
    ASSERT_EQ(run.status, 0) << run.errors;
    Picture a, b;
    // Only the first picture may be missing. Once it exists a window was there, so a missing
    // second one is a failure.
    if (!a.load(during)) GTEST_SKIP() << "no offscreen window on this machine";
    ASSERT_TRUE(b.load(after));
    for (const Picture* p : {&a, &b}) {
        ASSERT_EQ(p->w, 1280);
        ASSERT_EQ(p->h, 720);
        // The area holds 280 by 370 pixels, so roughly a fifth of it has to look like wood.
        EXPECT_GT(p->count(500, 150, 780, 520, woodLike), 20000) << "the wooden tower in the middle";
        EXPECT_GT(p->count(400, 20, 880, 100, white), 2000) << "\"Sıra Bilgisayarda\" at the top";
    }
}

// A screenshot that cannot be taken must not end the run: the exit status stays 0, and the single
// log line gives the reason.
TEST(Screenshot, HeadlessRunSaysThereIsNoWindow) {
    GameRun run =
        runGame(scratch("headless-shot"), "at 0.2 screenshot \"/nonexistent/x.png\"\n", "--scene towertest --seconds 0.5");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.events("log").size(), 1u);
    EXPECT_NE(field(run.events("log")[0], "line").find("no window"), std::string::npos);
}

}  // namespace
}  // namespace bt::testing

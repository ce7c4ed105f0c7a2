// The whole game in a window with a file as its sound device: the menu's music, whose
// samples are made on a worker thread while the window comes up, is heard from the
// start, and the run still ends cleanly when the device closes as the window does.
#include "tests/io/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace bt::testing {
namespace {

TEST(GameSound, TheMenuMusicIsHeardFromItsFirstBuffers) {
    const auto dir = scratch("game-sound");
    const auto sound = dir / "out.raw";
    ProgramRun run = runProgram(dir, "--seconds 1 --data-dir " + (dir / "data").string(), BT_BINARY,
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string() +
                                    " ASAN_OPTIONS=detect_leaks=0");
    if (run.errors.find("no window") != std::string::npos) GTEST_SKIP() << "no offscreen window on this machine";
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("muted"), std::string::npos) << run.errors;

    // The mixer asks for 32-bit float stereo at 48 kHz, which the file device takes as it is.
    // The device plays silence until the menu starts its music; from there on every 20 ms
    // of the first 0.4 s must be heard, with nothing cut out or held back.
    const std::string bytes = fileText(sound);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto heard = std::find_if(samples.begin(), samples.end(), [](float x) { return std::fabs(x) > 1e-4f; });
    ASSERT_NE(heard, samples.end()) << "no sound at all";
    const std::size_t block = 48000 / 50 * 2;
    const auto start = static_cast<std::size_t>(heard - samples.begin());
    ASSERT_GE(samples.size(), start + 20 * block) << "less than 0.4 s of music was played";
    for (std::size_t b = 0; b < 20; ++b) {
        float loudest = 0;
        for (std::size_t i = start + b * block; i < start + (b + 1) * block; ++i) {
            ASSERT_TRUE(std::isfinite(samples[i]));
            loudest = std::max(loudest, std::fabs(samples[i]));
        }
        EXPECT_GT(loudest, 0.005f) << "silence " << b * 20 << " ms into the music";
        EXPECT_LT(loudest, 1.f);
    }
}

}  // namespace
}  // namespace bt::testing

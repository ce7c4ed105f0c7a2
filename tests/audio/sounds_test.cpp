/*
 * Checks the synthesised sounds by measuring their samples, with no audio device. One table of
 * sounds drives the parameterised tests, which run at two sample rates and cover length, level,
 * offset, repeatability and clean ends. Separate tests follow the ticking alarm's energy over time
 * and the refusal of unusable rates.
 */
#include "scenes/assets/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

namespace {

using bt::assets::Sound;
using bt::assets::synthesise;

struct Expected {
    Sound sound;
    const char* name;
    double seconds;  // 0 for the music, whose length is free within 16..30 s
};

const Expected kSounds[] = {
    {Sound::WoodKnock, "WoodKnock", 0.12}, {Sound::WoodDrop, "WoodDrop", 0.5},
    {Sound::Click, "Click", 0.04},         {Sound::TurnChime, "TurnChime", 0.8},
    {Sound::TickingAlarm, "TickingAlarm", 10}, {Sound::Explosion, "Explosion", 2.5},
    {Sound::Win, "Win", 1.5},              {Sound::Lose, "Lose", 1.5},
    {Sound::Scrape, "Scrape", 0.5},        {Sound::MatchEnd, "MatchEnd", 2.0},
    {Sound::Music, "Music", 0},
};

// Sum of squared samples from one time up to another, in seconds. Both ends are clamped to the
// sound, so a window from -0.03 to 0 is empty and gives 0.
double energy(const std::vector<float>& s, double from, double to, int rate) {
    const auto a = static_cast<std::size_t>(std::max(0.0, from) * rate);
    const auto b = std::min(s.size(), static_cast<std::size_t>(to * rate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
    return sum;
}

class EverySound : public ::testing::TestWithParam<std::tuple<Expected, int>> {};

TEST_P(EverySound, HasItsLengthALevelBelowClippingAndNoOffset) {
    const auto [expected, rate] = GetParam();
    const auto s = synthesise(expected.sound, rate);
    if (expected.seconds > 0) {
        // Rounded, not truncated: a product such as 0.12 * 44100 may land just under 5292 in
        // floating point.
        EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(expected.seconds * rate)));
    } else {
        EXPECT_GE(s.size(), static_cast<std::size_t>(16 * rate));
        EXPECT_LE(s.size(), static_cast<std::size_t>(30 * rate));
    }
    // Stops here on an empty sound, since the mean below divides by the size.
    ASSERT_FALSE(s.empty());
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    EXPECT_LT(peak, 0.9f);
    EXPECT_GT(peak, 0.3f);
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
    EXPECT_LT(std::fabs(mean), 0.002);
    EXPECT_EQ(synthesise(expected.sound, rate), s) << "the same rate gives the same samples";
}

TEST_P(EverySound, StartsAndEndsWithoutAClick) {
    const auto [expected, rate] = GetParam();
    const auto s = synthesise(expected.sound, rate);
    ASSERT_GT(s.size(), 2u);
    if (expected.seconds > 0) {
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        return;
    }
    // A loop: from the last sample to the first the curve bends no more sharply
    // than anywhere inside, so the joint is inaudible.
    auto bend = [&](std::size_t i) {
        // The second difference at i, with neighbours taken round the loop: bend(0) uses the last
        // sample, s[0] and s[1]. Adding n before subtracting 1 keeps the unsigned index from
        // wrapping below zero.
        const std::size_t n = s.size();
        return std::fabs(s[(i + n - 1) % n] - 2 * s[i] + s[(i + 1) % n]);
    };
    float sharpest = 0;
    // Leaves out the first and last samples, so the joint is not measured against itself.
    for (std::size_t i = 1; i + 1 < s.size(); ++i) sharpest = std::max(sharpest, bend(i));
    EXPECT_LE(bend(0), sharpest);
    EXPECT_LE(bend(s.size() - 1), sharpest);
    EXPECT_LT(std::fabs(s.front() - s.back()), 0.05f);
}

// Eleven sounds at two rates make 22 cases, named like WoodKnock_44100. The names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AtCommonRates, EverySound,
                         ::testing::Combine(::testing::ValuesIn(kSounds), ::testing::Values(44100, 48000)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(TickingAlarm, TicksOnEverySecondAndGrowsUrgentInTheLastThree) {
    constexpr int rate = 48000;
    const auto s = synthesise(Sound::TickingAlarm, rate);
    std::vector<double> perSecond;
    for (int k = 0; k < 10; ++k) {
        // The 30 ms from each full second must hold over 20 times the energy of the 30 ms before
        // it. At k = 0 nothing comes before, so any energy passes.
        EXPECT_GT(energy(s, k, k + 0.03, rate), 20 * energy(s, k - 0.03, k, rate)) << "tick at " << k << " s";
        perSecond.push_back(energy(s, k, k + 1, rate));
    }
    // The loudest of seconds 0 to 6 is the yardstick, so second 7 must beat them all by half
    // again.
    const double calm = *std::max_element(perSecond.begin(), perSecond.begin() + 7);
    EXPECT_GT(perSecond[7], 1.5 * calm);
    EXPECT_GT(perSecond[8], perSecond[7]);
    EXPECT_GT(perSecond[9], perSecond[8]);
}

// Tries zero, a negative rate and one step outside each limit; the lowest permitted rate itself
// must still give samples.
TEST(Synthesis, RefusesRatesItCannotServe) {
    for (int rate : {0, -48000, bt::assets::kMinSoundRate - 1, bt::assets::kMaxSoundRate + 1}) {
        EXPECT_TRUE(synthesise(Sound::Music, rate).empty()) << rate;
    }
    EXPECT_FALSE(synthesise(Sound::Click, bt::assets::kMinSoundRate).empty());
}

}  // namespace

// A block landing is a knock, the blast the loudest thing in the match: at the volumes
// the match plays them, the landing peaks well below the blast.
#include "scenes/assets/sounds.h"
#include "tests/bomb/bomb_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bt::bombtest {
namespace {

double peakDb(assets::Sound sound, double volume) {
    float peak = 0;
    for (float x : assets::synthesise(sound, 48000)) peak = std::max(peak, std::fabs(x));
    return 20 * std::log10(peak * volume);
}

TEST(Loudness, ALandingIsClearlyQuieterThanTheBlast) {
    Played r = run("loudness", startMatch(0) + pushBlock(1.2, 4.0, "25") + at(70, "quit"), "");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto landing = r.first("sound", {{"object", "tahtaDusmeSes"}, {"action", "play"}});
    auto blast = r.first("sound", {{"object", "PatlamaSes"}, {"action", "play"}});
    ASSERT_TRUE(landing && blast);
    double land = peakDb(assets::Sound::WoodDrop, std::stod((*landing)["value"]));
    double boom = peakDb(assets::Sound::Explosion, std::stod((*blast)["value"]));
    EXPECT_LT(land, boom - 6) << "landing " << land << " dBFS, blast " << boom << " dBFS";
}

}  // namespace
}  // namespace bt::bombtest

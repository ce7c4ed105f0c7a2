// The match's interstitial: requested when the match is made, counted at every
// explosion in "ReklamAd", and shown at every fifth count if it has loaded by then.
#include "bomb_run.h"

#include <fstream>

namespace bt::bombtest {
namespace {

// An idle player forfeits; the bomb goes off about 16 s into the match.
const std::string forfeitedMatch = startMatch(0) + at(18, "quit");

// The expected writes show the rule: a stored count goes up by one but never past 6, and a
// negative one starts again from 0, so 3 gives 4, 7 gives 6 and -3 gives 1. A result of 5 or more
// shows the ad and is followed by a write of 0.
TEST(BombAds, ExplosionCountsAndEveryFifthShows) {
    struct Case {
        const char* name;
        std::map<std::string, int> stored;
        std::vector<std::string> writes;
        bool shown;
    };
    const Case cases[] = {
        {"first_run", {}, {"1"}, false},
        {"fourth", {{"ReklamAd", 3}}, {"4"}, false},
        {"fifth", {{"ReklamAd", 4}}, {"5", "0"}, true},
        // Left by a game ended between the count and its reset: due at once.
        {"killed_before_reset", {{"ReklamAd", 5}}, {"6", "0"}, true},
        {"past_five", {{"ReklamAd", 7}}, {"6", "0"}, true},
        {"largest", {{"ReklamAd", 2147483647}}, {"6", "0"}, true},
        {"negative", {{"ReklamAd", -3}}, {"1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = scratch(std::string("count_") + c.name);
        writeSettings(dir, c.stored);
        Played r = runIn(dir, forfeitedMatch, "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        std::vector<std::string> writes;
        // Kept in trace order, so the comparison also checks that the count is written before its
        // reset.
        for (const auto& e : r.all("setting", {{"key", "ReklamAd"}})) writes.push_back(e["value"]);
        EXPECT_EQ(writes, c.writes);
        auto show = r.first("ad", {{"kind", "interstitial"}, {"op", "show"}});
        EXPECT_EQ(show.has_value(), c.shown);
        // A missing ad is already reported above; this only avoids reading an empty optional.
        if (show) {
            EXPECT_EQ(show->t, r.first("sound", {{"object", "PatlamaSes"}})->t);
        }
    }
}

TEST(BombAds, FifthMatchInARowShowsTheInterstitial) {
    // One directory for all five runs, because the count passes from match to match only through
    // the settings stored there.
    auto dir = scratch("five_matches");
    for (int match = 1; match <= 5; ++match) {
        SCOPED_TRACE(match);
        Played r = runIn(dir, forfeitedMatch, "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.first("ad", {{"kind", "interstitial"}, {"op", "show"}}).has_value(), match == 5);
    }
}

TEST(BombAds, InterstitialsComeBackAfterAKillBetweenCountAndReset) {
    auto dir = scratch("killed_between_writes");
    writeSettings(dir, {{"ReklamAd", 5}});
    std::vector<int> shownIn;
    for (int match = 1; match <= 6; ++match) {
        Played r = runIn(dir, forfeitedMatch, "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        if (r.first("ad", {{"kind", "interstitial"}, {"op", "show"}})) shownIn.push_back(match);
    }
    // Match 1 goes from 5 to 6, shows and resets to 0; matches 2 to 5 count 1 to 4, and match 6
    // reaches 5.
    EXPECT_EQ(shownIn, (std::vector<int>{1, 6})) << "due at once, then every fifth again";
}

TEST(BombAds, InterstitialStillLoadingAtTheFifthIsLost) {
    auto dir = scratch("slow_ad");
    writeSettings(dir, {{"ReklamAd", 4}});
    // Copies the shipped configuration with only the load delay replaced, so the ad cannot be
    // ready before the script quits at 18 s.
    std::ifstream shipped(std::string(BT_SOURCE_DIR) + "/config/blocktower.conf");
    std::ofstream slow(dir / "slow.conf");
    for (std::string line; std::getline(shipped, line);)
        slow << (line.rfind("ad.load_delay_seconds", 0) == 0 ? "ad.load_delay_seconds = 1000" : line) << '\n';
    // Flushes the copy to disk before the game is started on it.
    slow.close();
    Played r = runIn(dir, forfeitedMatch, "--lang tr --config " + (dir / "slow.conf").string());
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(r.first("ad", {{"kind", "interstitial"}, {"op", "show"}}));
    auto writes = r.all("setting", {{"key", "ReklamAd"}});
    // Both writes still happen without an ad: 4 becomes 5, then 0. The missed ad is therefore not
    // carried over to the next match. The size is asserted because writes[1] is read next.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1]["value"], "0");
}

}  // namespace
}  // namespace bt::bombtest

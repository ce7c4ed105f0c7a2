// One interstitial counter for every kind of game end, kept across runs: four bomb
// explosions and then a tower falling in free play make the fifth count, and the
// balance check requests and shows its own interstitial.
#include "ads/interstitial_pacing.h"
#include "tests/support/copies_at_once.h"
#include "tests/support/game_run.h"

#include <algorithm>

namespace bt::testing {
namespace {

std::vector<std::string> adCounts(const GameRun& run) {
    std::vector<std::string> values;
    for (const auto& line : run.events("setting", {{"key", "ReklamAd"}})) values.push_back(field(line, "value"));
    return values;
}

TEST(InterstitialCounter, FourExplosionsThenATowerFallShowTheBalanceChecksInterstitial) {
    auto dir = scratch("cross-mode-ads");
    for (int match = 1; match <= 4; ++match) {
        GameRun bomb = runGame(dir, "", "--scene bombaoyunu --seconds 20");
        ASSERT_EQ(bomb.status, 0);
        EXPECT_EQ(adCounts(bomb), std::vector<std::string>{std::to_string(match)}) << "match " << match;
        for (const auto& line : bomb.events("ad")) EXPECT_NE(field(line, "op"), "show") << "match " << match;
    }

    // The middle and one side of a low floor taken out: the tower falls.
    std::string fall = "at 1 press object \"Cube 7\"\nat 1.1 release object \"Cube 7\"\n"
                       "at 1.2 press widget \"ilerihareket\"\nat 2.6 release widget \"ilerihareket\"\n"
                       "at 4 press object \"Cube 6\"\nat 4.1 release object \"Cube 6\"\n"
                       "at 4.2 press widget \"ilerihareket\"\nat 5.6 release widget \"ilerihareket\"\n";
    GameRun free = runGame(dir, fall, "--scene freeoyunekrani --seconds 12");
    ASSERT_EQ(free.status, 0);
    EXPECT_EQ(adCounts(free), (std::vector<std::string>{"5", "0"}));
    auto logs = free.events("log");
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& l) { return field(l, "line") == "5"; }));

    std::vector<std::string> ops;
    for (const auto& line : free.events("ad")) {
        EXPECT_EQ(field(line, "unit"), "studio-demo-account/0000000004") << "the balance check's own unit";
        ops.push_back(field(line, "op"));
    }
    EXPECT_EQ(ops, (std::vector<std::string>{"create", "load", "show"}));
}

TEST(InterstitialCounter, TwoCopiesCountingAtOnceLoseNoGameEnd) {
    int lost = 0;
    for (int round = 0; round < 40; ++round) {
        std::string stored = twoCopiesAtOnce(scratch("two-copies-" + std::to_string(round)), [](engine::Engine&) {
            int first = countGameEnd();
            return first >= 1 && countGameEnd() > first;
        });
        lost += stored.find("ReklamAd 4\n") == std::string::npos;
    }
    EXPECT_EQ(lost, 0) << "rounds in which a copy undid the other's count";
}

}  // namespace
}  // namespace bt::testing

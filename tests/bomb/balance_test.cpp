// The balance watcher on its board across the top floor: a toppling tower ends the match
// against the side whose turn it is, and taking a top block does not.
#include "bomb_run.h"

namespace bt::bombtest {
namespace {

// The player takes a side block of a floor, then, on the next turn, its middle block.
std::string twoFromOneFloor(const std::string& side, const std::string& middle) {
    return startMatch(0) + pushBlock(1.2, 4.0, side) + pushBlock(12.7, 16.0, middle) + at(24, "quit");
}

TEST(BombBalance, ToppleInThePlayersTurnGoesToTheComputer) {
    // Without blocks 0 and 1 the tower stands on one end and leans far over.
    Played r = run("topple_player", twoFromOneFloor("0", "1"), "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto fired = r.first("text", {{"object", "BildirimText"}, {"text", "Bilgisayar Kazandı!"}});
    ASSERT_TRUE(fired);
    // Fired before the computer's turn started to count (one second after its announcement).
    double announced = r.textAt("BildirimText", "Sıra Bilgisayarda", 12.7);
    EXPECT_TRUE(announced < 0 || fired->t < announced + 1.0) << announced;
    auto boom = r.first("sound", {{"object", "PatlamaSes"}});
    ASSERT_TRUE(boom);
    EXPECT_LE(boom->t - fired->t, frame + 1e-3);  // the controller's next update sets it off
    EXPECT_EQ(r.textAtTime("TimerText", boom->t), "00:00");
    // The watcher's lose sound and the controller's.
    EXPECT_EQ(r.all("sound", {{"object", "kaybettinizSes"}, {"action", "play"}}).size(), 2u);
    EXPECT_FALSE(r.first("sound", {{"object", "kazandinizSes"}}));
    EXPECT_EQ(r.all("setting", {{"key", "Skor"}}).size(), 1u);
}

TEST(BombBalance, ToppleInTheComputersTurnGoesToThePlayer) {
    // With 25 and then 24 gone, the floors above rest on 26 alone and start to tip; the
    // tower falls asleep leaning when 24 lands, and the computer's push wakes and tips it.
    Played r = run("topple_computer", twoFromOneFloor("25", "24"), "--lang en");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto fired = r.first("text", {{"object", "BildirimText"}, {"text", "You Win!"}});
    ASSERT_TRUE(fired);
    double computerCounts = r.textAt("BildirimText", "Computer Playing", 12.7) + 1.0;
    EXPECT_GT(fired->t, computerCounts);
    EXPECT_EQ(r.all("sound", {{"object", "kazandinizSes"}, {"action", "play"}}).size(), 2u);
    EXPECT_FALSE(r.first("sound", {{"object", "kaybettinizSes"}}));
}

TEST(BombBalance, TakingATopBlockLeavesTheWatcherStill) {
    for (const char* block : {"48", "49", "50"}) {
        SCOPED_TRACE(block);
        Played r = run(std::string("top_") + block, startMatch(0) + pushBlock(1.2, 5.0, block) + at(6, "dump object \"DengeScript\"") +
                                                       at(12, "quit"),
                    "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(r.first("remove", {{"object", block}}));
        EXPECT_FALSE(r.first("sound", {{"object", "PatlamaSes"}}));
        auto dump = r.first("dump", {{"object", "DengeScript"}});
        ASSERT_TRUE(dump);
        auto p = numbers((*dump)["position"]);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_LT(std::abs(p[0]), 0.1f);
        EXPECT_LT(std::abs(p[2]), 0.1f);
    }
}

}  // namespace
}  // namespace bt::bombtest

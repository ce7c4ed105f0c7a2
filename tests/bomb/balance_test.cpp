// The balance watcher on its board across the top floor: a toppling tower ends the match
// against the side whose turn it is, and taking a top block does not.
#include "bomb_run.h"
#include "tests/support/one_side_left.h"

namespace bt::bombtest {
namespace {

// The player takes a block of a floor, then, on the next turn, another of the same floor.
std::string twoFromOneFloor(const std::string& first, const std::string& second) {
    return startMatch(0) + pushBlock(1.2, 4.0, first) + pushBlock(12.7, 16.0, second) + at(30, "quit");
}

// The text on the notice board one frame before t: whose turn the match last announced.
std::string announcedBefore(const Played& r, double t) { return r.textAtTime("BildirimText", t - frame); }

TEST(BombBalance, ToppleInThePlayersTurnGoesToTheComputer) {
    // Without blocks 0 and 1 the tower stands on one end and leans far over.
    Played r = run("topple_player", twoFromOneFloor("0", "1"), "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto fired = r.first("text", {{"object", "BildirimText"}, {"text", "Bilgisayar Kazandı!"}});
    ASSERT_TRUE(fired);
    // Fired in the player's own turn: the player's turn was announced last, not the computer's.
    EXPECT_EQ(announcedBefore(r, fired->t), "Sıra Sizde");
    auto boom = r.first("sound", {{"object", "PatlamaSes"}});
    ASSERT_TRUE(boom);
    EXPECT_LE(boom->t - fired->t, frame + 1e-3);  // the controller's next update sets it off
    EXPECT_EQ(r.textAtTime("TimerText", boom->t), "00:00");
    // The watcher's lose sound and the controller's.
    EXPECT_EQ(r.all("sound", {{"object", "kaybettinizSes"}, {"action", "play"}}).size(), 2u);
    EXPECT_FALSE(r.first("sound", {{"object", "kazandinizSes"}}));
    EXPECT_EQ(r.all("setting", {{"key", "Skor"}}).size(), 1u);
}

// A floor left on one side block tips the floors above off it as soon as its other blocks
// are gone, within the turn of the player who took them, from the first floor up to the
// twelfth (higher up, the light top tips too slowly to fall before the computer's turn).
TEST(BombBalance, FloorLeftOnOneSideBlockFallsInThePlayersOwnTurn) {
    for (int floor = 1; floor <= testing::highestFloorThatTips; ++floor) {
        for (const testing::OneSideLeft& o : testing::oneSideLeftOrders) {
            SCOPED_TRACE(::testing::Message() << "floor " << floor << ": " << o.name);
            Played r = run("one_side_" + std::to_string(floor) + "_" + std::to_string(o.first),
                           twoFromOneFloor(std::to_string(3 * floor + o.first), std::to_string(3 * floor + o.second)),
                           "--lang en");
            EXPECT_EQ(r.status, 0) << r.errors;
            auto fired = r.first("text", {{"object", "BildirimText"}, {"text", "Computer Win!"}});
            EXPECT_TRUE(fired) << "the tower stood, or fell in the computer's turn";
            if (fired) {
                EXPECT_EQ(announcedBefore(r, fired->t), "It's Your Turn");
            }
        }
    }
}

TEST(BombBalance, ToppleInTheComputersTurnGoesToThePlayer) {
    // With 40 and then 39 gone, floor 13 rests on 41 alone; the light top of the tower tips
    // too slowly to fall before the computer's turn counts (as it does with a converged
    // solver too), and falls in the computer's turn.
    Played r = run("topple_computer", twoFromOneFloor("40", "39"), "--lang en");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto fired = r.first("text", {{"object", "BildirimText"}, {"text", "You Win!"}});
    ASSERT_TRUE(fired);
    // Fired once the computer's turn counted, a second after its announcement.
    double announced = r.textAt("BildirimText", "Computer Playing", 12.7);
    ASSERT_GE(announced, 0.0);
    EXPECT_GT(fired->t, announced + 1.0);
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

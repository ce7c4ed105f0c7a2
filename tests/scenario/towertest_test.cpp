// The test tower proves the physics world: it stands for minutes, and a middle block
// pushed along its length leaves without taking the tower with it.
#include "tests/support/game_run.h"

#include <cmath>
#include <map>

namespace bt::testing {
namespace {

// The first block carries no number, so k = 0 needs its own case; the rest run from "Cube 1" to
// "Cube 53".
std::string blockName(int k) { return k == 0 ? "Cube" : "Cube " + std::to_string(k); }

// One script line for each of the 54 blocks, all with the same time, so one call records the whole
// tower at that moment.
std::string dumpAll(double at) {
    std::string s;
    for (int k = 0; k < 54; ++k) s += "at " + std::to_string(at) + " dump object \"" + blockName(k) + "\"\n";
    return s;
}

// Largest move of each block between the first and the last dump of it.
std::map<std::string, float> moves(const GameRun& run) {
    std::map<std::string, std::vector<float>> first;
    std::map<std::string, float> moved;
    for (const auto& line : run.events("dump")) {
        std::string name = field(line, "object");
        auto p = numbers(field(line, "position"));
        if (p.size() != 3) {
            ADD_FAILURE() << "a dump without a position: " << line;
            continue;
        }
        if (!first.count(name)) {
            first[name] = p;
            continue;
        }
        // The first dump of a block is only its reference point, so a block dumped once gets no
        // entry in the result. Each later dump overwrites the distance: what stays is the straight
        // line from first to last position, so (0,0,0) to (0.3,0,0.4) gives 0.5.
        const auto& a = first[name];
        moved[name] = std::sqrt((p[0] - a[0]) * (p[0] - a[0]) + (p[1] - a[1]) * (p[1] - a[1]) + (p[2] - a[2]) * (p[2] - a[2]));
    }
    return moved;
}

TEST(TowerTest, FullTowerStandsStillForTenMinutes) {
    GameRun run = runGame(scratch("stands"), dumpAll(0) + dumpAll(599.9), "--scene towertest --seconds 600");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto moved = moves(run);
    // An entry needs two dumps, so 54 entries show that each block was seen at both times. Without
    // this check an empty map would pass the loop below.
    ASSERT_EQ(moved.size(), 54u);
    for (const auto& [name, d] : moved) EXPECT_LT(d, 0.01f) << name;
}

TEST(TowerTest, PushedMiddleBlockLeavesAndTheRestStays) {
    // "Cube 25" is the middle block of floor 8.
    std::string script = dumpAll(0) +
                         "at 0.5 press object \"Cube 25\"\n"
                         "at 0.6 release object \"Cube 25\"\n"
                         "at 1.0 press widget \"Pusher\"\n"
                         "at 2.4 release widget \"Pusher\"\n" +
                         dumpAll(6);
    // The run lasts half a second past the second dump, so the dump at 6 is still carried out.
    GameRun run = runGame(scratch("push"), script, "--scene towertest --seconds 6.5");
    ASSERT_EQ(run.status, 0) << run.errors;
    bool landed = false;
    for (const auto& line : run.events("log")) landed |= field(line, "line") == "landed Cube 25";
    EXPECT_TRUE(landed);
    for (const auto& [name, d] : moves(run)) {
        // The pushed block is meant to travel, so it is exempt. Its neighbours may be dragged a
        // little, hence 0.2 here against 0.01 for the untouched tower.
        if (name != "Cube 25") {
            EXPECT_LT(d, 0.2f) << name;
        }
    }
}

TEST(TowerTest, BadScriptLineStopsTheRunBeforeItStarts) {
    GameRun run = runGame(scratch("badline"), "at 1 press object \"Cube\"\nat two quit\n", "--scene towertest");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("line 2"), std::string::npos) << run.errors;
    // runGame removes an older trace first and a missing file reads as no lines, so even the valid
    // first line must have left no event.
    EXPECT_TRUE(run.trace.empty());
}

TEST(TowerTest, ActionOnAMissingObjectIsLoggedAndTheRunGoesOn) {
    GameRun run = runGame(scratch("missing"), "at 0.1 press object \"nobody\"\nat 0.2 dump object \"Cube\"\nat 0.3 quit\n",
                          "--scene towertest");
    ASSERT_EQ(run.status, 0) << run.errors;
    // This has to be an ASSERT, because the next line indexes the first log event.
    ASSERT_EQ(run.events("log").size(), 1u);
    EXPECT_NE(field(run.events("log")[0], "line").find("nobody"), std::string::npos);
    EXPECT_EQ(run.events("dump").size(), 1u);
    EXPECT_EQ(run.events("quit").size(), 1u);
}

TEST(CommandLine, BadArgumentGivesStatusTwoAndTheUsage) {
    GameRun run = runGame(scratch("badarg"), "", "--frames 10 --seconds 3");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("usage"), std::string::npos) << run.errors;
}

TEST(Settings, DamagedFileIsSetAsideAndTheGameStarts) {
    auto dir = scratch("damaged-settings");
    std::filesystem::create_directories(dir / "data");
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the game starts.
    std::ofstream(dir / "data" / "settings") << "not a settings file\n\x01\x02";
    GameRun run = runGame(dir, "", "--seconds 0.5");
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.damaged-1")) << "the damaged file is kept aside";
    // Calling front() on an empty vector is undefined; with "" the checks below fail cleanly
    // instead.
    std::string first = run.trace.empty() ? "" : run.trace.front();
    EXPECT_EQ(field(first, "ev"), "log");
    EXPECT_NE(field(first, "line").find("damaged"), std::string::npos) << first;
}

}  // namespace
}  // namespace bt::testing

// Steering in the player's turn: the turn buttons swing the camera rig, the move buttons
// slide the selected block and lock the selection, and only one button acts at a time.
#include "bomb_run.h"

#include <cmath>

namespace bt::bombtest {
namespace {

// The rig's turn about the vertical axis, in degrees; not a number when the dump has no rotation.
double yawOf(const Event& dump) {
    auto q = numbers(dump["rotation"]);
    if (q.size() != 4) return std::nan("");
    return 2 * std::atan2(q[1], q[3]) * 180 / M_PI;
}

std::vector<float> positionOf(const Played& r, const std::string& object, double after) {
    auto d = r.first("dump", {{"object", object}}, after);
    return d ? numbers((*d)["position"]) : std::vector<float>{};
}

float distance(const std::vector<float>& a, const std::vector<float>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(BombSteering, TurnButtonsSwingTheRigAtSeventyFiveDegreesASecond) {
    struct Case {
        const char* name;
        std::vector<std::string> held;
        double degrees;
    };
    const Case cases[] = {
        {"left", {"SolRotate"}, 75},
        {"right", {"SagRotate"}, -75},
        {"both", {"SagRotate", "SolRotate"}, 75},  // the left turn comes first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = startMatch() + at(0.9, "dump object \"Kamera\"");
        for (const auto& b : c.held) script += at(1.0, "press widget \"" + b + "\"") + at(2.0, "release widget \"" + b + "\"");
        script += at(2.5, "dump object \"Kamera\"") + at(2.6, "quit");
        Played r = run(std::string("turn_") + c.name, script, "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto dumps = r.all("dump", {{"object", "Kamera"}});
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_NEAR(yawOf(dumps[0]), 0, 1e-3);
        EXPECT_NEAR(yawOf(dumps[1]), c.degrees, 1.5);
    }
}

TEST(BombSteering, TurnButtonWinsOverAMoveButton) {
    std::string script = startMatch() + at(0.8, "press object \"25\"") + at(0.85, "release object \"25\"") +
                         at(0.9, "dump object \"25\"") + at(1.0, "press widget \"SolRotate\"") + at(1.0, "press widget \"SolYon\"") +
                         at(2.0, "dump object \"25\"") + at(2.1, "press object \"28\"") + at(2.2, "quit");
    Played r = run("turn_over_move", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto before = positionOf(r, "25", 0), after = positionOf(r, "25", 1.5);
    ASSERT_TRUE(before.size() == 3 && after.size() == 3);
    EXPECT_LT(distance(before, after), 0.01f);
    // The block never moved, so the selection is not locked.
    EXPECT_TRUE(r.first("colour", {{"object", "28"}, {"rgba", "[0.5,0.5,0.5,1]"}}));
}

TEST(BombSteering, MoveButtonWithoutASelectionDoesNothing) {
    std::string script = startMatch() + at(0.9, "dump object \"25\"") + at(1.0, "press widget \"SolYon\"") +
                         at(2.0, "release widget \"SolYon\"") + at(2.1, "dump object \"25\"") + at(2.2, "press object \"25\"") +
                         at(2.3, "quit");
    Played r = run("move_unselected", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto before = positionOf(r, "25", 0), after = positionOf(r, "25", 2.05);
    ASSERT_TRUE(before.size() == 3 && after.size() == 3);
    EXPECT_LT(distance(before, after), 0.01f);
    EXPECT_TRUE(r.first("colour", {{"object", "25"}, {"rgba", "[0.5,0.5,0.5,1]"}}));
}

TEST(BombSteering, MovingSlidesTheBlockAlongItsLengthAndLocksTheSelection) {
    struct Case {
        const char* button;
        float direction;
    };
    // Block 1, the middle of the bottom floor, lies along the world's x axis.
    for (const Case& c : {Case{"SolYon", 1}, Case{"SagYon", -1}}) {
        SCOPED_TRACE(c.button);
        std::string script = startMatch() + at(0.8, "press object \"1\"") + at(0.85, "release object \"1\"") +
                             at(0.9, "dump object \"1\"") + at(1.0, std::string("press widget \"") + c.button + "\"") +
                             at(1.25, std::string("release widget \"") + c.button + "\"") + at(1.3, "dump object \"1\"") +
                             at(1.4, "press object \"28\"") + at(1.45, "release object \"28\"") + at(1.5, "quit");
        Played r = run(std::string("slide_") + c.button, script, "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto before = positionOf(r, "1", 0), after = positionOf(r, "1", 1.27);
        ASSERT_TRUE(before.size() == 3 && after.size() == 3);
        // 2 units a second for a quarter of a second, along its own x (the world's x on floor 0).
        EXPECT_NEAR((after[0] - before[0]) * c.direction, 0.5f, 0.05f);
        EXPECT_NEAR(after[2], before[2], 0.01f);
        EXPECT_FALSE(r.first("colour", {{"object", "28"}, {"rgba", "[0.5,0.5,0.5,1]"}}));
        EXPECT_EQ(r.all("sound", {{"object", "tahtaSes"}}).size(), 1u);
    }
}

TEST(BombSteering, PressesAndButtonsDoNothingOnceTheMatchIsOver) {
    // The idle player forfeits about 16 s in.
    std::string script = startMatch(0) + at(17.4, "dump object \"Kamera\"") + at(17.5, "press object \"25\"") +
                         at(17.6, "press widget \"SolRotate\"") + at(18.6, "dump object \"Kamera\"") + at(18.7, "quit");
    Played r = run("after_end", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_TRUE(r.first("sound", {{"object", "PatlamaSes"}}));
    EXPECT_FALSE(r.first("colour", {{"object", "25"}, {"rgba", "[0.5,0.5,0.5,1]"}}));
    EXPECT_FALSE(r.first("sound", {{"object", "tahtaSes"}}));
    auto dumps = r.all("dump", {{"object", "Kamera"}});
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["rotation"], dumps[1]["rotation"]);
}

}  // namespace
}  // namespace bt::bombtest

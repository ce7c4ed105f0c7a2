// How the match shows where the turn stands: the hold buttons dim while they do nothing
// and light up when they act again, and a scoring landing sends "+N" up from the score.
#include "tests/bomb/bomb_run.h"

#include <gtest/gtest.h>

#include <string>

namespace bt::bombtest {
namespace {

const std::string lit = "[1,1,1,1]";

// The colour the button's picture was given last at or before t; lit when never set.
std::string colourAt(const Played& r, const std::string& button, double t) {
    std::string shown = lit;
    for (const Event& e : r.all("colour", {{"object", button}}))
        if (e.t <= t + 1e-3) shown = e["rgba"];
    return shown;
}

TEST(TurnFeedback, HoldButtonsDimWhileTheyDoNothing) {
    Played r = run("feedback_dim", startMatch(1) + pushBlock(1.2, 4.0, "25") + at(16, "quit"), "--lang en");
    ASSERT_EQ(r.status, 0) << r.errors;
    double start = r.matchStart();
    auto landed = r.first("remove", {{"object", "25"}});
    ASSERT_TRUE(landed);
    double back = r.textAt("BildirimText", "It's Your Turn", landed->t);
    ASSERT_GT(back, landed->t) << "the turn came back";

    struct Case {
        const char* when;
        double t;
        bool turnLit, moveLit;
    } cases[] = {
        {"the player's turn, nothing selected", start + 0.2, true, false},
        {"the player's block selected", 1.15, true, true},
        {"the computer's turn", landed->t + 0.1, false, false},
        {"the computer still playing", back - 0.1, false, false},
        {"the turn back, nothing selected", back + 0.1, true, false},
    };
    for (const Case& c : cases) {
        for (const char* b : {"SolRotate", "SagRotate"})
            EXPECT_EQ(colourAt(r, b, c.t) == lit, c.turnLit) << b << ": " << c.when;
        for (const char* b : {"SolYon", "SagYon"})
            EXPECT_EQ(colourAt(r, b, c.t) == lit, c.moveLit) << b << ": " << c.when;
    }
}

TEST(TurnFeedback, AScoringLandingRisesAsPlusItsPoints) {
    Played r = run("feedback_plus", startMatch(1) + pushBlock(1.2, 4.0, "25") + at(6, "quit"), "");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto score = r.first("text", {{"object", "SkorText"}, {"text", "5"}});
    ASSERT_TRUE(score);
    auto plus = r.first("text", {{"object", "PuanArtisi"}, {"text", "+5"}});
    ASSERT_TRUE(plus);
    EXPECT_NEAR(plus->t, score->t, 2 * frame);
    auto gone = r.first("text", {{"object", "PuanArtisi"}, {"text", ""}}, plus->t);
    ASSERT_TRUE(gone);
    EXPECT_NEAR(gone->t - plus->t, 0.9, 0.05);
}

}  // namespace
}  // namespace bt::bombtest

// The road of one bomb-match move: the player's block lands, the computer's turn is
// announced, the computer pushes its red block out, and the turn comes back.
#include "bomb_run.h"

namespace bt::bombtest {
namespace {

constexpr double slack = 2 * frame;  // a wait ends on the first frame at or after its time

TEST(BombTurns, MatchOpensInThePlayersTurn) {
    struct Case {
        std::string lang, yourTurn;
    };
    for (const Case& c : {Case{"tr", "Sıra Sizde"}, Case{"en", "It's Your Turn"}}) {
        SCOPED_TRACE(c.lang);
        Played r = run("opening_" + c.lang, startMatch() + at(1.0, "quit"), "--lang " + c.lang);
        ASSERT_EQ(r.status, 0) << r.errors;
        double start = r.matchStart();
        EXPECT_EQ(r.textAtTime("BildirimText", start), c.yourTurn);
        auto chime = r.first("sound", {{"object", "siraSes"}, {"action", "play"}});
        ASSERT_TRUE(chime);
        EXPECT_EQ(chime->t, start);
        auto ad = r.first("ad", {{"kind", "interstitial"}, {"op", "load"}});
        ASSERT_TRUE(ad);
        EXPECT_EQ((*ad)["unit"], "studio-demo-account/0000000003");
        EXPECT_EQ(ad->t, start);
        auto music = r.first("sound", {{"object", "muzik"}, {"action", "play"}}, start - 1e-6);
        ASSERT_TRUE(music);
        EXPECT_EQ((*music)["value"], "0.05");
    }
}

TEST(BombTurns, OneMoveThereAndBack) {
    struct Case {
        std::string lang, computerTurn, yourTurn;
    };
    for (const Case& c : {Case{"tr", "Sıra Bilgisayarda", "Sıra Sizde"}, Case{"en", "Computer Playing", "It's Your Turn"}}) {
        SCOPED_TRACE(c.lang);
        // Block 25, the middle of floor 8, slides out along its length.
        Played r = run("move_" + c.lang, startMatch(1) + pushBlock(1.2, 4.0, "25") + at(16, "quit"), "--lang " + c.lang);
        ASSERT_EQ(r.status, 0) << r.errors;

        auto grey = r.first("colour", {{"object", "25"}, {"rgba", "[0.5,0.5,0.5,1]"}});
        ASSERT_TRUE(grey);
        EXPECT_TRUE(r.first("sound", {{"object", "tahtaSes"}, {"action", "play"}}));
        EXPECT_TRUE(r.first("colour", {{"object", "25"}, {"rgba", "[1,1,1,1]"}}, grey->t));

        auto landed = r.first("remove", {{"object", "25"}});
        ASSERT_TRUE(landed);
        double t0 = landed->t;
        EXPECT_TRUE(r.first("sound", {{"object", "tahtaDusmeSes"}, {"action", "play"}}, t0 - 1e-6));
        EXPECT_TRUE(r.first("spawn", {{"object", "TozEfekti"}}, t0 - 1e-6));
        EXPECT_EQ(r.textAtTime("SkorText", t0), "5");  // scored at once, by the block's number

        auto slide = r.first("animation", {{"object", "BildirimAnimator"}, {"state", "BildirimAcma"}}, t0);
        ASSERT_TRUE(slide);
        EXPECT_NEAR(slide->t, t0 + 2.0, slack);
        EXPECT_NEAR(r.textAt("BildirimText", "", t0), t0 + 2.5, slack);
        EXPECT_NEAR(r.textAt("BildirimText", c.computerTurn, t0), t0 + 2.7, slack);

        // The first draw holds, so the computer's block turns red and moves 5 s after the landing.
        auto red = r.first("colour", {{"rgba", "[1,0,0,1]"}});
        ASSERT_TRUE(red);
        EXPECT_NEAR(red->t, t0 + 5.0, slack);
        auto gone = r.first("remove", {{"object", (*red)["object"]}});
        ASSERT_TRUE(gone);
        double u0 = gone->t + frame;  // the next frame finds it gone
        double back = r.textAt("BildirimText", c.yourTurn, gone->t);
        EXPECT_NEAR(back, u0 + 2.7, slack);
        auto chime = r.first("sound", {{"object", "siraSes"}, {"action", "play"}}, gone->t);
        ASSERT_TRUE(chime);
        EXPECT_EQ(chime->t, back);
        // The computer's landing scores nothing and the player's score stands.
        int changes = 0;
        for (const auto& e : r.all("text", {{"object", "SkorText"}})) changes += e.t >= t0 - 1e-6;
        EXPECT_EQ(changes, 1);
    }
}

TEST(BombTurns, ScoreFollowsTheBlockNumber) {
    struct Case {
        const char* block;
        const char* points;
    };
    // 19 and 40 are middle blocks, 20 and 39 side blocks: all slide out cleanly.
    for (const Case& c : {Case{"19", "10"}, Case{"20", "5"}, Case{"39", "5"}, Case{"40", "2"}}) {
        SCOPED_TRACE(c.block);
        Played r = run(std::string("score_") + c.block, startMatch(1) + pushBlock(1.2, 4.0, c.block) + at(4.5, "quit"), "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto landed = r.first("remove", {{"object", c.block}});
        ASSERT_TRUE(landed);
        EXPECT_EQ(r.textAtTime("SkorText", landed->t), c.points);
    }
}

TEST(BombTurns, ComputersRedBlockPressedUnderTheLockTurnsWhiteThenRedAgain) {
    // A first run shows which block the computer pushes, and when.
    std::string moves = startMatch(1) + pushBlock(1.2, 4.0, "25");
    Played first = run("red_first", moves + at(9, "quit"), "--lang tr");
    auto red = first.first("colour", {{"rgba", "[1,0,0,1]"}});
    ASSERT_TRUE(red);
    std::string block = (*red)["object"];
    double press = red->t + 0.3;

    Played r = run("red_press", moves + at(press, "press object \"" + block + "\"") + at(press + 0.05, "release object \"" + block + "\"") +
                                 at(press + 1, "quit"),
                "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(r.first("colour", {{"object", block}, {"rgba", "[0.5,0.5,0.5,1]"}}));
    auto white = r.first("colour", {{"object", block}, {"rgba", "[1,1,1,1]"}}, red->t);
    ASSERT_TRUE(white);
    auto again = r.first("colour", {{"object", block}, {"rgba", "[1,0,0,1]"}}, white->t - 1e-6);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->t, white->t, slack);
}

}  // namespace
}  // namespace bt::bombtest

// The bomb clock and the end of a match: the display, the hurry-up messages and the
// forfeit, the explosion, the banking of the score, replay, back key and music switch.
#include "bomb_run.h"

namespace bt::bombtest {
namespace {

// Events fall on frames, so a timed change can show up a little after its exact time; two frames
// is the room given for that.
constexpr double slack = 2 * frame;

TEST(BombClock, DisplayShowsWholeMinutesAndSeconds) {
    Played r = run("display", startMatch(1) + at(12, "quit"), "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    // Script times count from the start of the run, which opens in the menu, while clock times
    // count from the match's start, so every expected time is offset by s.
    double s = r.matchStart();
    struct Case {
        double elapsed;
        const char* shown;
    };
    // 240 s on the bomb: 0.4 s in, 239.6 s are left.
    for (const Case& c : {Case{0.4, "03:59"}, Case{1.1, "03:58"}, Case{10.5, "03:49"}}) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(r.textAtTime("TimerText", s + c.elapsed), c.shown);
    }
    // One change a second, at the whole seconds left.
    double t58 = r.textAt("TimerText", "03:58");
    // The display rounds down: 03:59 stands until less than 239 s are left, so 03:58 first appears
    // one second into the match.
    EXPECT_NEAR(t58, s + 1.0, slack);
    // 03:58 to 03:50 is eight changes. Measuring from t58 rather than s checks the rate apart from
    // the start.
    EXPECT_NEAR(r.textAt("TimerText", "03:50"), t58 + 8, slack);
}

TEST(BombClock, HurryUpMessagesThenTheForfeitGoToTheComputer) {
    struct Case {
        std::string lang;
        // Seconds into the player's turn, and the text that must first appear just after them.
        std::vector<std::pair<double, std::string>> messages;
        std::string computerWins;
    };
    const Case cases[] = {
        {"tr",
         {{8, "Acele Et, Son 3 saniye"}, {9, "Acele Et, Son 2 saniye"}, {10, "Acele Et, Son 1 saniye"}, {11, "Acele Et!"}},
         "Bilgisayar Kazandı!"},
        {"en",
         {{8, "Hurry Up! Last 3 seconds"}, {9, "Hurry Up! Last 2 seconds"}, {10, "Hurry Up! Last 1 second"}, {11, "Hurry Up!"}},
         "Computer Win!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        auto dir = scratch("forfeit_" + c.lang);
        // Nobody scores here, so a stored 100 must be written back as 100; a total that was
        // overwritten or reset would show.
        writeSettings(dir, {{"Skor", 100}});
        Played r = runIn(dir, startMatch(0) + at(20, "quit"), "--lang " + c.lang);
        ASSERT_EQ(r.status, 0) << r.errors;
        double s = r.matchStart();
        auto shown = r.first("active", {{"object", "AceleEtPanel"}, {"on", "true"}});
        ASSERT_TRUE(shown);
        EXPECT_GT(shown->t, s + 8);
        EXPECT_LT(shown->t, s + 8 + slack);
        for (const auto& [after, text] : c.messages) {
            double when = r.textAt("AceleEtText", text);
            EXPECT_GT(when, s + after) << text;
            EXPECT_LT(when, s + after + slack) << text;
        }
        // More than 16 s into the turn the bomb goes off in the player's turn.
        auto boom = r.first("sound", {{"object", "PatlamaSes"}, {"action", "play"}});
        ASSERT_TRUE(boom);
        EXPECT_GT(boom->t, s + 16);
        EXPECT_LT(boom->t, s + 16 + 2 * slack);
        EXPECT_EQ(r.textAtTime("BildirimText", boom->t), c.computerWins);
        // The search starts a hair before the blast so that an event stamped with the blast's own
        // time is found.
        EXPECT_TRUE(r.first("sound", {{"object", "kaybettinizSes"}, {"action", "play"}}, boom->t - 1e-6));
        // About 44 s of the one-minute bomb were still left, so the forfeit itself has to set the
        // display to zero.
        EXPECT_EQ(r.textAtTime("TimerText", boom->t), "00:00");
        EXPECT_TRUE(r.first("sound", {{"object", "muzik"}, {"action", "stop"}}, boom->t - 1e-6));
        EXPECT_FALSE(r.first("sound", {{"object", "SaatliBombaSes"}}));  // the match ended before the last ten seconds
        auto banked = r.all("setting", {{"key", "Skor"}});
        // The size is asserted before banked[0] is read: an empty list stops the test here, and a
        // second write would mean the score was banked twice.
        ASSERT_EQ(banked.size(), 1u);
        EXPECT_EQ(banked[0]["value"], "100");
        EXPECT_EQ(r.all("spawn", {{"object", "PatlamaEfekti"}}).size(), 4u);
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(r.first("remove", {{"object", "dinamit" + std::to_string(k)}}));
    }
}

TEST(BombClock, LostMatchBanksItsPointsOnce) {
    auto dir = scratch("bank_lost");
    writeSettings(dir, {{"Skor", 100}});
    // Block 19 scores 10; the player then sits out the next turn and forfeits.
    Played r = runIn(dir, startMatch(1) + pushBlock(1.2, 4.0, "19") + at(40, "quit"), "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.first("text", {{"object", "BildirimText"}, {"text", "Bilgisayar Kazandı!"}}));
    auto banked = r.all("setting", {{"key", "Skor"}});
    ASSERT_EQ(banked.size(), 1u);
    EXPECT_EQ(banked[0]["value"], "110");
}

TEST(BombClock, TotalScoreStopsAtTheLargestItCanHold) {
    struct Case {
        int stored;
        const char* banked;
    };
    // Block 19 adds 10. 2147483640 + 10 would pass the limit by 3 and is held at 2147483647, while
    // 2147483630 + 10 still fits. A negative total counts as zero, so -50 gives 10 and not -40.
    const Case cases[] = {{2147483647, "2147483647"}, {2147483640, "2147483647"}, {2147483630, "2147483640"}, {-50, "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case has its own directory, so the total banked by one run is not the starting
        // total of the next.
        auto dir = scratch("bank_near_limit_" + std::to_string(c.stored));
        writeSettings(dir, {{"Skor", c.stored}});
        // The total is written only when the match ends, so the run must last through the landing,
        // the computer's move and the 16 s of idling that follow; 40 s covers them.
        Played r = runIn(dir, startMatch(1) + pushBlock(1.2, 4.0, "19") + at(40, "quit"), "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto banked = r.all("setting", {{"key", "Skor"}});
        ASSERT_EQ(banked.size(), 1u);
        EXPECT_EQ(banked[0]["value"], c.banked);
    }
}

TEST(BombClock, ReplayOrBackKeyBeforeTheEndBanksNothing) {
    struct Case {
        const char* name;
        std::string leave;
        const char* scene;
    };
    // By 5 s block 19 has landed and its 10 points are on the display, so there is something that
    // could be banked wrongly.
    const Case cases[] = {
        {"replay", at(5, "press widget \"TekrarOyna\"") + at(5.05, "release widget \"TekrarOyna\""), "1"},
        {"back", at(5, "key escape down") + at(5.05, "key escape up"), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played r = run(std::string("leave_") + c.name, startMatch(1) + pushBlock(1.2, 4.0, "19") + c.leave + at(8, "quit"), "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto scenes = r.all("scene");
        // The menu, the match, and the scene the player left for: index 1 is the match again, 0
        // the menu.
        ASSERT_EQ(scenes.size(), 3u);
        EXPECT_EQ(scenes[2]["index"], c.scene);
        EXPECT_FALSE(r.first("setting", {{"key", "Skor"}}));
        EXPECT_FALSE(r.first("sound", {{"object", "PatlamaSes"}}));
    }
}

TEST(BombClock, ReplayAfterTheEndStartsAFreshMatch) {
    // The forfeit comes at about 16.5 s, so a press at 18 s meets a finished match.
    std::string script = startMatch(0) + at(18, "press widget \"TekrarOyna\"") + at(18.05, "release widget \"TekrarOyna\"") +
                         at(19, "quit");
    Played r = run("replay_after", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.first("sound", {{"object", "ClickSes"}, {"action", "play"}}));
    auto again = r.all("scene", {{"index", "1"}});
    ASSERT_EQ(again.size(), 2u);
    // Same length, fresh clock, the player's turn again.
    EXPECT_EQ(r.textAtTime("TimerText", again[1].t + frame), "00:59");
    EXPECT_EQ(r.textAtTime("BildirimText", again[1].t), "Sıra Sizde");
    // The one write belongs to the finished first match; the replay is still running when the
    // script quits.
    EXPECT_EQ(r.all("setting", {{"key", "Skor"}}).size(), 1u);
}

TEST(BombClock, MusicButtonMutesAndRestores) {
    std::string script = startMatch() + at(1, "press widget \"SesAcKapatButon\"") + at(1.05, "release widget \"SesAcKapatButon\"") +
                         at(2, "press widget \"SesAcKapatButon\"") + at(2.05, "release widget \"SesAcKapatButon\"") +
                         at(2.5, "quit");
    Played r = run("music", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto volumes = r.all("sound", {{"object", "muzik"}, {"action", "volume"}});
    // The starting volume is logged with the play event, so only the two presses count here.
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0]["value"], "0");
    // Unmuting must return to the match's own quiet level of 0.05, not to full volume.
    EXPECT_EQ(volumes[1]["value"], "0.05");
    auto sprites = r.all("sprite", {{"object", "SesAcKapatButon"}});
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]["sprite"], "SesKapa");
    EXPECT_EQ(sprites[1]["sprite"], "SesAc");
}

TEST(BombClock, BackKeyAfterTheEndLeavesForTheMenu) {
    // In the menu the same key ends the process, and here it stays down for 0.1 s after the press
    // that leaves the match.
    Played r = run("back_after", startMatch(0) + at(18, "key escape down") + at(18.1, "key escape up") + at(19, "quit"), "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto scenes = r.all("scene");
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[2]["index"], "0");
    EXPECT_FALSE(r.first("exit"));  // the key that left the match does not end the menu
}

}  // namespace
}  // namespace bt::bombtest

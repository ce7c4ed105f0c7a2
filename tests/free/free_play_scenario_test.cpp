// Free play as a player meets it, through the headless game and its trace.
#include "tests/support/game_run.h"

#include <algorithm>
#include <cmath>

namespace bt::testing {
namespace {

// The trailing space matters, because the tests append further options directly to this string.
const std::string freePlay = "--scene freeoyunekrani ";

// Builds two script lines, a press at the given second and a release holdFor later. The kind is
// "object" for a block and "widget" for a button, and the name is quoted because block names
// contain spaces.
std::string pressAndRelease(double at, const std::string& kind, const std::string& name, double holdFor = 0.1) {
    return "at " + std::to_string(at) + " press " + kind + " \"" + name + "\"\n" + "at " + std::to_string(at + holdFor) +
           " release " + kind + " \"" + name + "\"\n";
}

// Pushes a block out along its own +x: select it, then hold the forward button.
std::string pushOut(double at, const std::string& block) {
    // For a push at second 1 the block is tapped from 1 to 1.1 and the forward button is held from
    // 1.2 to 2.6. A second push in the same script should start after that, as the one at second 4
    // does.
    return pressAndRelease(at, "object", block) + pressAndRelease(at + 0.2, "widget", "ilerihareket", 1.4);
}

int count(const GameRun& run, const std::string& ev, const std::string& object) {
    return static_cast<int>(run.about(ev, object).size());
}

TEST(FreePlay, APushedBlockIsTakenAwayAndRebuiltOnTop) {
    GameRun run =
        runGame(scratch("free-recycle"), pushOut(1, "Cube 25") + "at 5 dump object \"blok\"\n", freePlay + "--seconds 5.5");
    // On failure the game's own error output is shown, and the test stops before reading a trace
    // that may be incomplete.
    ASSERT_EQ(run.status, 0) << run.errors;
    auto removed = run.events("remove");
    // Stops the test here if nothing was removed, since the next line reads the first entry.
    ASSERT_FALSE(removed.empty());
    EXPECT_EQ(field(removed[0], "object"), "Cube 25");
    // One push should give exactly one rebuilt block and one effect. The dump at second 5 comes
    // 2.4 s after the button is let go, and it reads where that rebuilt block stands.
    EXPECT_EQ(count(run, "spawn", "blok"), 1);
    EXPECT_EQ(count(run, "spawn", "efekt"), 1);
    auto dumps = run.events("dump");
    ASSERT_EQ(dumps.size(), 1u);
    auto p = numbers(field(dumps[0], "position"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0], 13.40709f, 0.02f) << "the first slot rests on the tower's top";
    EXPECT_NEAR(p[1], 5.543375f, 0.02f);
    EXPECT_NEAR(p[2], 5.31f, 0.02f);
}

// Any one block pushed out of the top floor leaves the tower standing: the game goes on.
TEST(FreePlay, TopFloorBlocksPushedOutDoNotEndTheGame) {
    for (std::string block : {"Cube 45", "Cube 46", "Cube 47"}) {
        SCOPED_TRACE(block);
        // The block's number names the scratch folder: "Cube 45" without its first five characters
        // is "45". Each run so gets a folder of its own.
        GameRun run = runGame(scratch("free-top-" + block.substr(5)), pushOut(1, block), freePlay + "--seconds 6");
        ASSERT_EQ(run.status, 0) << run.errors;
        auto removed = run.events("remove");
        ASSERT_FALSE(removed.empty()) << "the block left the tower and was taken away";
        EXPECT_EQ(field(removed[0], "object"), block);
        // Three signs of a game end are checked, the result text, the dialog and the ad counter.
        // None of them may appear.
        EXPECT_TRUE(run.about("text", "scoretext").empty());
        EXPECT_TRUE(run.events("active", {{"object", "SonucDialog"}, {"on", "true"}}).empty());
        EXPECT_TRUE(run.events("setting", {{"key", "ReklamAd"}}).empty());
    }
}

TEST(FreePlay, AFallingTowerEndsTheGameWithTheWinTextAndOneRecyclingPerPress) {
    // Taking the middle and one side of a low floor leaves the tower standing on one edge.
    GameRun run = runGame(scratch("free-fall"), pushOut(1, "Cube 7") + pushOut(4, "Cube 6"), freePlay + "--seconds 12");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(count(run, "spawn", "blok"), 2) << "two presses, two blocks rebuilt, however many land";

    auto texts = run.events("text");
    // Takes the first result text as the moment the game ended. The iterator points into texts, so
    // that vector has to stay in place while result is used.
    auto result = std::find_if(texts.begin(), texts.end(), [](const std::string& l) { return field(l, "object") == "scoretext"; });
    ASSERT_NE(result, texts.end()) << "the tower fell";
    EXPECT_EQ(field(*result, "text"), "Siz Kazandınız !");
    EXPECT_EQ(count(run, "sound", "kazandiniz"), 1);
    EXPECT_EQ(count(run, "sound", "kaybettiniz"), 0);

    double end = timeOf(*result);
    int landingsAfter = 0;
    for (const auto& line : run.events("sound"))
        if (field(line, "object") == "tahtadusme" && timeOf(line) > end) ++landingsAfter;
    // Landings with the same time stamp as the result are not counted, because the comparison
    // above is strict. Only those traced later would show that the game still reacts after its
    // end.
    EXPECT_EQ(landingsAfter, 0) << "after the end no landing counts";
}

TEST(FreePlay, HoldingAPushButtonHalfASecondMovesTheBlockTwoUnits) {
    // The block is dumped three times: once selected, once after both buttons were held from 2 to
    // 2.5, and once after the backward button alone was held from 3 to 3.5. The last dump waits
    // until 3.55 so that the release has been handled.
    std::string script = pressAndRelease(1, "object", "Cube 46") + "at 1.5 dump object \"Cube 46\"\n" +
                         "at 2 press widget \"gerihareket\"\nat 2 press widget \"ilerihareket\"\n"
                         "at 2.5 release widget \"gerihareket\"\nat 2.5 release widget \"ilerihareket\"\n"
                         "at 2.7 dump object \"Cube 46\"\n" +
                         pressAndRelease(3, "widget", "gerihareket", 0.5) + "at 3.55 dump object \"Cube 46\"\n";
    GameRun run = runGame(scratch("free-hold"), script, freePlay + "--seconds 4");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto dumps = run.events("dump");
    ASSERT_EQ(dumps.size(), 3u);
    auto a = numbers(field(dumps[0], "position")), b = numbers(field(dumps[1], "position")),
         c = numbers(field(dumps[2], "position"));
    // All three positions need three coordinates before they are indexed below.
    ASSERT_TRUE(a.size() == 3 && b.size() == 3 && c.size() == 3);
    EXPECT_NEAR(b[2] - a[2], 0.f, 0.01f) << "both buttons held cancel out";
    // The top floor lies across: its own x axis runs along world -z, so backwards is +z.
    EXPECT_NEAR(c[2] - b[2], 2.f, 0.05f);
    // The push must follow the block's own axis only, so world x has to stay where it was.
    EXPECT_NEAR(c[0] - b[0], 0.f, 0.05f);
}

TEST(FreePlay, TheMusicSwitchPausesAndResumes) {
    GameRun run = runGame(scratch("free-music"),
                          pressAndRelease(1, "widget", "sesackapat") + pressAndRelease(2, "widget", "sesackapat"),
                          freePlay + "--seconds 3");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> actions, sprites;
    for (const auto& line : run.events("sound"))
        if (field(line, "object") == "muzik") actions.push_back(field(line, "action"));
    for (const auto& line : run.events("sprite"))
        if (field(line, "object") == "sesackapat") sprites.push_back(field(line, "sprite"));
    // The first "play" is not caused by a press, as there are only two presses: the first pauses
    // and the second resumes. The button's picture changes once for each press, which gives two
    // sprites against three actions.
    EXPECT_EQ(actions, (std::vector<std::string>{"play", "pause", "play"}));
    EXPECT_EQ(sprites, (std::vector<std::string>{"SesKapa", "SesAc"}));
}

TEST(FreePlay, TheAutoplayerPlaysUntilTheTowerFallsAndThenReplays) {
    GameRun run = runGame(scratch("free-autoplay"), "", freePlay + "--autoplay --seconds 80");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto results = run.about("text", "scoretext");
    // At least two finished games are needed, so that the loop also checks a game that began with
    // a replay and not with the first load.
    ASSERT_GE(results.size(), 2u) << "games that end in a fall";
    auto scenes = run.events("scene");
    ASSERT_GE(scenes.size(), results.size()) << "each end is followed by a replay";
    double gameStart = 0;
    for (std::size_t g = 0; g < results.size(); ++g) {
        SCOPED_TRACE(g);
        double end = timeOf(results[g]);
        EXPECT_EQ(field(results[g], "text"), "Siz Kazandınız !");
        double replay = timeOf(scenes[g + 1]);
        EXPECT_GT(replay, end + 1) << "the dialog is seen before the replay";
        EXPECT_LT(replay, end + 4);
        int rebuilt = 0;
        // Adds one for each rebuilt block whose time lies strictly between the start and the end
        // of this game, so blocks from other games in the same trace are left out.
        for (const auto& line : run.about("spawn", "blok")) rebuilt += timeOf(line) > gameStart && timeOf(line) < end;
        EXPECT_GE(rebuilt, 10) << "the tower stood through many pushes";
        // The next game is counted from the moment its scene was loaded.
        gameStart = replay;
    }
    // A line made up of digits alone, such as "5", passes. A refused press would be logged in
    // words and fail here.
    for (const auto& line : run.events("log"))
        EXPECT_EQ(field(line, "line").find_first_not_of("0123456789"), std::string::npos)
            << "only the ad counter, no refused touch: " << field(line, "line");
}

TEST(FreePlay, TheBackKeyLeadsTwoScenesBack) {
    GameRun run = runGame(scratch("free-back"), "at 1 key escape down\nat 1.2 key escape up\n", freePlay + "--seconds 2");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto scenes = run.events("scene");
    ASSERT_GE(scenes.size(), 2u);
    // The first scene is the one asked for on the command line and the second is where the back
    // key led: 4 - 2 = 2, two places down the scene list.
    EXPECT_EQ(field(scenes[0], "index"), "4");
    EXPECT_EQ(field(scenes[1], "index"), "2");
}

}  // namespace
}  // namespace bt::testing

// A new player's road through the headless game, and whole matches played by --autoplay.
#include "tests/support/game_run.h"

#include <gtest/gtest.h>

#include <set>

namespace bt::testing {
namespace {

// The texts given to one object, in the order they were traced.
std::vector<std::string> textsOf(const GameRun& run, const std::string& object) {
    std::vector<std::string> out;
    for (const auto& line : run.about("text", object)) out.push_back(field(line, "text"));
    return out;
}

TEST(NewPlayer, FromTheBombMenuThroughAClassicTurnToReplayAndBack) {
    // The times leave room for each stage: the match loads about 0.7 seconds after the press at
    // 1.5, the right key pushes the chosen block from 5.7 to 7.2, and the computer has until 16.0
    // to answer. After the replay, the first escape leaves the match for the menu and the second
    // quits.
    std::string script =
        "at 0.5 press widget \"KlasikOyun\"\n"
        "at 0.6 release widget \"KlasikOyun\"\n"
        "at 1.0 press widget \"en\"\n"
        "at 1.1 release widget \"en\"\n"
        "at 1.5 press widget \"bilgisayarakarsi\"\n"
        "at 1.6 release widget \"bilgisayarakarsi\"\n"
        "at 4.0 press widget \"Anladımbutonu\"\n"
        "at 4.1 release widget \"Anladımbutonu\"\n"
        "at 5.5 press object \"Cube 25\"\n"
        "at 5.6 release object \"Cube 25\"\n"
        "at 5.7 key right down\n"
        "at 7.2 key right up\n"
        "at 16.0 press widget \"tekraroyna\"\n"
        "at 16.1 release widget \"tekraroyna\"\n"
        "at 16.05 dump object \"scoreboard\"\n"
        "at 16.5 dump object \"scoreboard\"\n"
        "at 18.0 key escape down\n"
        "at 18.1 key escape up\n"
        "at 19.0 key escape down\n";
    GameRun run = runGame(scratch("road"), script, "--seconds 25");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> scenes;
    for (const auto& line : run.events("scene")) scenes.push_back(field(line, "name"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"anamenu", "klasikmenu", "2kisioyunekrani", "2kisioyunekrani", "klasikmenu"}));
    // The sign opens showing the player's turn, so only the changes are traced.
    EXPECT_EQ(textsOf(run, "scoretext"), (std::vector<std::string>{"Computer Plays ", "It's your turn"}));
    // The dumps are taken 0.45 seconds apart just after the replay, and the second must show the
    // sign more than 0.3 higher although its button is not pressed again.
    auto sign = run.about("dump", "scoreboard");
    ASSERT_EQ(sign.size(), 2u);
    EXPECT_GT(numbers(field(sign[1], "position"))[1], numbers(field(sign[0], "position"))[1] + 0.3f)
        << "the replayed match hands the turn over without waiting for the instructions";
    // One caption for each of the two loads of the match.
    EXPECT_EQ(textsOf(run, "tekrarbaslat"), (std::vector<std::string>{"Play Again", "Play Again"}));

    auto removed = run.events("remove");
    std::vector<std::string> blocks;
    // Accepts only names that begin with "Cube", so other removed objects do not shift the order.
    for (const auto& line : removed)
        if (field(line, "object").rfind("Cube", 0) == 0) blocks.push_back(field(line, "object"));
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], "Cube 25") << "the player's block";
    // Keeps the last object turned cyan. The script pushes one block only, so the computer answers
    // once and the last is its single pick.
    std::string computers;
    for (const auto& line : run.events("colour"))
        if (field(line, "rgba") == "[0,1,1,1]") computers = field(line, "object");
    EXPECT_EQ(blocks[1], computers) << "the computer's cyan block follows";
    // The player's first turn and the one after the computer's move; the replayed match adds none
    // at its first turn.
    EXPECT_EQ(run.about("sound", "sira").size(), 2u) << "the chime at each of the player's turns";
    EXPECT_FALSE(run.events("quit").empty()) << "the back key in the menu quits";
}

TEST(NewPlayer, AutoplayedMatchesEndAndReplay) {
    GameRun run = runGame(scratch("autoplay"), "", "--scene 2kisioyunekrani --autoplay --seconds 240");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto ends = run.about("active", "SonucDialog");
    int shown = 0;
    // Only events that switch the dialog on count, not those that hide it.
    for (const auto& line : ends) shown += field(line, "on") == "true";
    EXPECT_GE(shown, 1) << "a falling tower opens the result dialog";
    EXPECT_GE(run.events("scene").size(), 2u) << "and the bot replays";

    std::set<std::string> ends_with{"Siz Kazandınız !", "Kaybettiniz !"};
    int results = 0;
    for (const auto& text : textsOf(run, "scoretext")) results += ends_with.count(text);
    EXPECT_GE(results, 1);
    int draws = 0;
    for (const auto& line : run.events("log")) {
        std::string l = field(line, "line");
        // This comes before std::stoi, which throws on text that does not start with a number.
        ASSERT_EQ(l.find_first_not_of("0123456789"), std::string::npos) << "only drawn numbers and the ad counter: " << l;
        int n = std::stoi(l);
        EXPECT_TRUE(n >= 1 && n <= 51) << n;
        // The ad counter restarts at five, so a number above 5 must be a draw. Draws of 1 to 5
        // cannot be told from the counter and are left out, which makes the total a lower bound.
        draws += n > 5;
    }
    EXPECT_GE(draws, 5) << "the computer played its turns";
}

}  // namespace
}  // namespace bt::testing

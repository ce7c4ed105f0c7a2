// The classic menu through the headless game: its own language kept across runs, the
// hand that loads a mode once past that button's threshold, the banner and the keys.
#include "tests/support/game_run.h"

#include <gtest/gtest.h>

namespace bt::testing {
namespace {

// The last colour traced for the object, or an empty string if the run never recoloured it. Empty
// therefore means "left as the scene has it", not "no colour".
std::string colourOf(const GameRun& run, const std::string& object) {
    auto lines = run.about("colour", object);
    return lines.empty() ? "" : field(lines.back(), "rgba");
}

// The run names English as the system language, and the menu must still open in Turkish: no
// caption or sprite is touched, and only the "en" flag is dimmed to half alpha.
TEST(ClassicMenu, FirstRunIsTurkishWithTheEnglishFlagHalfSeen) {
    GameRun run = runGame(scratch("first-run"), "", "--scene klasikmenu --seconds 0.5 --lang en");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.events("text").empty()) << "the Turkish captions are the scene's own";
    EXPECT_TRUE(run.events("sprite").empty());
    EXPECT_EQ(colourOf(run, "en"), "[1,1,1,0.5]");
    EXPECT_EQ(colourOf(run, "tr"), "");
}

// All three runs share one folder, so the choice saved by one is what the next starts from.
TEST(ClassicMenu, EnglishChoiceIsKeptForTheNextRun) {
    auto dir = scratch("english-kept");
    GameRun chosen = runGame(dir, "at 0.3 press widget \"en\"\nat 0.4 release widget \"en\"\n", "--scene klasikmenu --seconds 0.6");
    ASSERT_EQ(chosen.status, 0) << chosen.errors;
    ASSERT_EQ(chosen.events("setting").size(), 1u);
    EXPECT_EQ(field(chosen.events("setting")[0], "key"), "dilsayisi");
    EXPECT_EQ(field(chosen.events("setting")[0], "value"), "1");
    EXPECT_EQ(chosen.about("sound", "click").size(), 1u);
    EXPECT_EQ(colourOf(chosen, "tr"), "[1,1,1,0.5]");
    EXPECT_EQ(colourOf(chosen, "en"), "[1,1,1,1]");

    // No input and the opposite --lang: English here can only come from the setting kept by the
    // first run.
    GameRun next = runGame(dir, "", "--scene klasikmenu --seconds 0.3 --lang tr");
    ASSERT_EQ(next.status, 0) << next.errors;
    // The same checks fit both runs although the captions change at different moments, on the
    // press in the first and at the start in the second. Exactly one event each shows they are set
    // once.
    for (const GameRun* run : {&chosen, &next}) {
        ASSERT_EQ(run->about("text", "BilgisayaraKarsiText").size(), 1u);
        ASSERT_EQ(run->about("text", "SerbestOyunText").size(), 1u);
        ASSERT_EQ(run->about("sprite", "logoyazi1").size(), 1u);
        EXPECT_EQ(field(run->about("text", "BilgisayaraKarsiText")[0], "text"), "You VS PC");
        EXPECT_EQ(field(run->about("text", "SerbestOyunText")[0], "text"), "Free Mode");
        EXPECT_EQ(field(run->about("sprite", "logoyazi1")[0], "sprite"), "LogoEn");
    }
    EXPECT_EQ(colourOf(next, "tr"), "[1,1,1,0.5]") << "English from the start, whatever the system language";

    // This run starts in English and is then switched, so its captions are traced more than once
    // and the last event is the one that counts.
    GameRun back = runGame(dir, "at 0.3 press widget \"tr\"\n", "--scene klasikmenu --seconds 0.5");
    ASSERT_EQ(back.status, 0) << back.errors;
    ASSERT_FALSE(back.about("text", "BilgisayaraKarsiText").empty());
    ASSERT_FALSE(back.about("sprite", "logoyazi1").empty());
    ASSERT_FALSE(back.events("setting").empty());
    EXPECT_EQ(field(back.about("text", "BilgisayaraKarsiText").back(), "text"), "Siz VS PC");
    EXPECT_EQ(field(back.about("sprite", "logoyazi1").back(), "sprite"), "LogoTr");
    EXPECT_EQ(field(back.events("setting").back(), "value"), "0");
}

TEST(ClassicMenu, HandLoadsTheModeOncePastItsButtonsThreshold) {
    struct Case { std::vector<std::string> buttons; int scene; double after; };
    // The delays grow by 0.77 seconds from one button to the next. With two pressed together the
    // nearest threshold is reached in half its time, 0.35 instead of 0.7, and that button's scene
    // is the one loaded.
    for (const Case& c : {Case{{"bilgisayarakarsi"}, 3, 0.7}, {{"ikioyuncu"}, 3, 1.47}, {{"serbestoyna"}, 4, 2.24},
                          {{"bilgisayarakarsi", "serbestoyna"}, 3, 0.35}}) {
        std::string script;
        // Both presses of the last case fall at the same moment, and no release is scripted.
        for (const auto& b : c.buttons) script += "at 1.0 press widget \"" + b + "\"\n";
        // The first and last cases begin with the same button, so the count in the name is what
        // keeps their folders apart.
        GameRun run = runGame(scratch("hand-" + std::to_string(c.buttons.size()) + c.buttons[0]), script,
                              "--scene klasikmenu --seconds 5.5");
        ASSERT_EQ(run.status, 0) << run.errors;
        auto scenes = run.events("scene");
        // The first scene event is the menu itself, opened by --scene; the second is the mode the
        // hand loads.
        ASSERT_GE(scenes.size(), 2u) << c.buttons[0];
        EXPECT_EQ(field(scenes[1], "index"), std::to_string(c.scene)) << c.buttons[0];
        EXPECT_NEAR(timeOf(scenes[1]) - 1.0, c.after, 0.05) << c.buttons[0];
        EXPECT_EQ(run.about("sound", "click").size(), c.buttons.size());
    }
}

TEST(ClassicMenu, BackKeyQuitsAndTheMainMenuButtonGoesToTheFirstScene) {
    GameRun quit = runGame(scratch("back-key"), "at 0.5 key escape down\n", "--scene klasikmenu --seconds 3");
    ASSERT_EQ(quit.status, 0) << quit.errors;
    ASSERT_FALSE(quit.events("quit").empty());
    EXPECT_NEAR(timeOf(quit.events("quit")[0]), 0.5, 0.02);
    // The run was given 3 seconds, so a trace that stops before 0.6 shows that the key ended it
    // and not the time limit.
    EXPECT_LT(timeOf(quit.trace.back()), 0.6) << "the run ends there";

    GameRun home = runGame(scratch("main-menu"), "at 0.5 press widget \"AnaMenu\"\nat 0.6 release widget \"AnaMenu\"\n",
                           "--scene klasikmenu --seconds 1");
    ASSERT_EQ(home.events("scene").size(), 2u);
    EXPECT_EQ(field(home.events("scene")[1], "index"), "0");
}

TEST(ClassicMenu, EachVisitRequestsABannerForTheClassicMenusUnit) {
    // The press at 0.2 loads the match at about 0.9, so the back key at 2.0 is pressed in the
    // match and leads to the menu again.
    GameRun run = runGame(scratch("banner"), "at 0.2 press widget \"bilgisayarakarsi\"\nat 2.0 key escape down\n",
                          "--scene klasikmenu --seconds 2.5");
    ASSERT_EQ(run.events("scene").size(), 3u) << "menu, match, menu again";
    std::vector<std::string> ops;
    // Keeps only this unit's events, so requests for other units cannot disturb the expected list.
    for (const auto& line : run.events("ad"))
        if (field(line, "unit") == "studio-demo-account/0000000002") ops.push_back(field(line, "kind") + " " + field(line, "op"));
    // The three steps appear twice, once for each visit: the second visit makes a new request
    // instead of showing the first banner again.
    EXPECT_EQ(ops, (std::vector<std::string>{"banner create", "banner load", "banner show", "banner create", "banner load",
                                             "banner show"}));
}

}  // namespace
}  // namespace bt::testing

// The bomb-match menu: the language it takes from the system at every creation and from
// its buttons, the match length from the scrollbar, the total score, the start with its
// loading bar, the way into the classic menu, the banner and the back key.
#include "bomb_run.h"

namespace bt::bombtest {
namespace {

struct LanguageCase {
    const char* name;
    std::string args;
    std::string env;
    std::map<std::string, int> stored;
    int dil;
    std::string start, leaderboard, classic, length, score, logo, dimmed;
};

TEST(BombMenu, LanguageComesFromTheSystemAtEveryCreation) {
    const LanguageCase cases[] = {
        {"turkish", "--lang tr", "", {}, 0, "Oyuna Başla", "Lider Tablosu", "Klasik Oyun", "2 dakika", "Skor: 0", "LogoTr", "EnObje"},
        {"english", "--lang en", "", {}, 1, "Start Game", "Leaderboard", "Classic Game", "2 minutes", "Score: 0", "LogoEn", "TrObje"},
        // English was chosen with its button before; a Turkish system takes the menu back.
        {"chosen_before", "--lang tr", "", {{"Dil", 1}, {"Skor", 37}}, 0, "Oyuna Başla", "Lider Tablosu", "Klasik Oyun",
         "2 dakika", "Skor: 37", "LogoTr", "EnObje"},
        // Any language but Turkish plays in English.
        {"german_system", "", "LC_ALL=de_DE.UTF-8", {}, 1, "Start Game", "Leaderboard", "Classic Game", "2 minutes",
         "Score: 0", "LogoEn", "TrObje"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = scratch(std::string("language_") + c.name);
        writeSettings(dir, c.stored);
        Played r = runIn(dir, at(0.5, "quit"), c.args, c.env);
        ASSERT_EQ(r.status, 0) << r.errors;
        auto dil = r.first("setting", {{"key", "Dil"}});
        ASSERT_TRUE(dil);
        EXPECT_EQ((*dil)["value"], std::to_string(c.dil));
        EXPECT_EQ(r.textAtTime("OyunaBaslaYazi", 0), c.start);
        EXPECT_EQ(r.textAtTime("LiderTablosuYazi", 0), c.leaderboard);
        EXPECT_EQ(r.textAtTime("KlasikOyunYazi", 0), c.classic);
        EXPECT_EQ(r.textAtTime("ScrollText", 0), c.length);
        EXPECT_EQ(r.textAtTime("SkorText", 0), c.score);
        EXPECT_TRUE(r.first("sprite", {{"object", "Logo"}, {"sprite", c.logo}}));
        auto dim = r.first("colour", {{"object", c.dimmed}});
        ASSERT_TRUE(dim);
        EXPECT_EQ((*dim)["rgba"], "[1,1,1,0.4]");
    }
}

TEST(BombMenu, LanguageButtonsStoreTheChoiceAndApplyIt) {
    std::string script = at(0.2, "press widget \"EnObje\"") + at(0.25, "release widget \"EnObje\"") +
                         at(0.5, "press widget \"TrObje\"") + at(0.55, "release widget \"TrObje\"") + at(0.8, "quit");
    Played r = run("language_buttons", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto dil = r.all("setting", {{"key", "Dil"}});
    ASSERT_EQ(dil.size(), 3u);
    EXPECT_EQ(dil[1]["value"], "1");
    EXPECT_EQ(dil[2]["value"], "0");
    EXPECT_EQ(r.textAtTime("OyunaBaslaYazi", 0.3), "Start Game");
    EXPECT_EQ(r.textAtTime("ScrollText", 0.3), "2 minutes");
    EXPECT_EQ(r.textAtTime("OyunaBaslaYazi", 0.6), "Oyuna Başla");
    EXPECT_EQ(r.textAtTime("ScrollText", 0.6), "2 dakika");
    EXPECT_EQ(r.all("sound", {{"object", "click"}, {"action", "play"}}).size(), 2u);
    auto trColours = r.all("colour", {{"object", "TrObje"}});
    ASSERT_EQ(trColours.size(), 2u);
    EXPECT_EQ(trColours[0]["rgba"], "[1,1,1,0.4]");
    EXPECT_EQ(trColours[1]["rgba"], "[1,1,1,1]");
}

TEST(BombMenu, ScrollbarChoosesOneToFourMinutesAndTheMatchClockFollows) {
    struct Case {
        float position;
        std::string shown, firstClock;
    };
    // Four steps: a position snaps to 0, 1/3, 2/3 or 1; 0.5 snaps to 2/3.
    const Case cases[] = {{0.f, "1 dakika", "00:59"},         {1.f / 3, "2 dakika", "01:59"}, {2.f / 3, "3 dakika", "02:59"},
                          {1.f, "4 dakika", "03:59"},         {0.5f, "3 dakika", "02:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Played r = run("length", startMatch(c.position) + at(1.5, "quit"), "--lang tr");
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.textAtTime("ScrollText", 0.1), c.shown);
        double start = r.matchStart();
        ASSERT_GT(start, 0);
        // The first frame of the match has already counted one frame off the bomb.
        EXPECT_EQ(r.textAtTime("TimerText", start + frame), c.firstClock);
    }
}

TEST(BombMenu, StartShowsTheLoadingBarAndLoadsTheMatch) {
    Played r = run("start", startMatch() + at(1.5, "quit"), "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto off = r.first("active", {{"object", "LoadingBar"}, {"on", "false"}});
    ASSERT_TRUE(off);
    EXPECT_EQ(off->t, 0);
    auto on = r.first("active", {{"object", "LoadingBar"}, {"on", "true"}});
    ASSERT_TRUE(on);
    EXPECT_GE(on->t, 0.15);
    EXPECT_TRUE(r.first("active", {{"object", "OyunSureScrollBar"}, {"on", "false"}}));
    EXPECT_TRUE(r.first("sound", {{"object", "click"}, {"action", "play"}}));
    double start = r.matchStart();
    EXPECT_GT(start, on->t);
    EXPECT_LT(start, on->t + 1.0);
}

TEST(BombMenu, ClassicButtonOpensTheClassicMenu) {
    Played r = run("classic", at(0.2, "press widget \"KlasikOyun\"") + at(0.25, "release widget \"KlasikOyun\"") + at(0.5, "quit"),
                "--lang en");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.first("scene", {{"index", "2"}}));
}

TEST(BombMenu, LeaderboardButtonDoesNothing) {
    Played r = run("leaderboard", at(0.2, "press widget \"LiderTablosu\"") + at(0.25, "release widget \"LiderTablosu\"") +
                                   at(0.5, "quit"),
                "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.all("scene").size(), 1u);
    EXPECT_FALSE(r.first("sound", {{"object", "click"}}));
}

TEST(BombMenu, EveryCreationRequestsABannerWithTheTestDevices) {
    // Into the match and back with the back key: the menu is made twice.
    std::string script = startMatch() + at(1.5, "key escape down") + at(1.6, "key escape up") + at(2.0, "quit");
    Played r = run("banner", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto loads = r.all("ad", {{"kind", "banner"}, {"op", "load"}});
    ASSERT_EQ(loads.size(), 2u);
    for (const auto& l : loads) {
        EXPECT_EQ(l["unit"], "studio-demo-account/0000000001");
        EXPECT_EQ(l["devices"].rfind("EMULATOR,", 0), 0u) << l["devices"];
    }
    EXPECT_EQ(r.all("ad", {{"kind", "banner"}, {"op", "show"}}).size(), 2u);
}

// The promotion panel is a modal page over the menu: a tap where the start button lies
// lands on the dimmed backdrop and does nothing; only the picture opens a store page, and
// once the panel is closed the same tap starts the match.
TEST(BombMenu, PromotionPanelKeepsTapsOffTheMenuUntilClosed) {
    fs::path dir = scratch("promotion_modal");
    writeSettings(dir, {{"Reklam", 1}});
    std::string startButton = "tap 384 430";
    std::string script = at(0.5, startButton) + at(0.8, "tap 950 350") + at(1.0, "press widget \"ReklamExit\"") +
                         at(1.05, "release widget \"ReklamExit\"") + at(1.3, startButton) + at(2.5, "quit");
    Played r = runIn(dir, script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto urls = r.all("url");
    ASSERT_EQ(urls.size(), 1u) << "only the tap on the picture opens a page";
    EXPECT_NEAR(urls[0].t, 0.8, 0.02);
    double start = r.matchStart();
    EXPECT_GT(start, 1.3) << "the tap under the backdrop must not start the match";
    EXPECT_TRUE(r.first("active", {{"object", "ReklamPerde"}, {"on", "false"}}, 1.0));
}

TEST(BombMenu, BackKeyEndsTheProcessAlsoWhileLoading) {
    const std::map<std::string, std::string> scripts = {
        {"idle", at(0.3, "key escape down")},
        {"loading", startMatch() + at(0.2, "key escape down")},
    };
    for (const auto& [name, script] : scripts) {
        SCOPED_TRACE(name);
        Played r = run("back_" + name, script + at(3, "quit"), "--lang tr");
        EXPECT_EQ(r.status, 0) << r.errors;
        ASSERT_TRUE(r.first("exit"));
        EXPECT_FALSE(r.first("quit"));
        EXPECT_FALSE(r.first("scene", {{"index", "1"}}));
    }
}

}  // namespace
}  // namespace bt::bombtest

// The bomb match for two players on one phone: the turn passes from seat to seat on every
// landing, each seat scores its own turns' blocks, the hurry-up clock, the forfeit and the
// bomb go with the seat that holds the turn, and each seat's wins are stored.
#include "tests/bomb/bomb_run.h"

#include "engine/render/text_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace bt::bombtest {
namespace {

constexpr double slack = 2 * frame;

const std::string seat1Colour = "[0.1,0.32,0.75,1]";
const std::string seat2Colour = "[0.66,0.26,0,1]";

// The menu's two-player button, with the shortest match length.
std::string startTwoPlayerMatch() {
    return "at 0.05 scrollbar \"OyunSureScrollBar\" 0\nat 0.1 press widget \"IkiOyuncuBasla\"\n"
           "at 0.15 release widget \"IkiOyuncuBasla\"\n";
}

struct Language {
    std::string lang;
    std::string turn1, turn2, wins1, wins2, winsSoFar;
};
const Language languages[] = {
    {"tr", "Sıra 1. Oyuncuda", "Sıra 2. Oyuncuda", "1. Oyuncu Kazandı!", "2. Oyuncu Kazandı!", "Galibiyetler"},
    {"en", "Player 1's Turn", "Player 2's Turn", "Player 1 Wins!", "Player 2 Wins!", "Wins"},
};

// Where the rig's forward axis points about the vertical, in degrees.
double headingOf(const Event& dump) {
    auto q = numbers(dump["rotation"]);
    double x = q[0], y = q[1], z = q[2], w = q[3];
    return std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * 180 / M_PI;
}

// A seat's points as its score shows them at time t: "0" until it first scores.
std::string pointsAt(const Played& r, const std::string& object, double t) {
    std::string shown = r.textAtTime(object, t);
    return shown.empty() ? "0" : shown;
}

int storedSetting(const fs::path& dir, const std::string& key) {
    std::ifstream in(dir / "data" / "settings");
    std::string k;
    int v = 0;
    std::getline(in, k);  // the header
    while (in >> k >> v)
        if (k == key) return v;
    return -1;
}

// Seat 1 takes block 25 (5 points), seat 2 block 19 (10 points), and the turn comes back.
TEST(BombTwoPlayers, EachLandingHandsTheTurnToTheOtherSeat) {
    for (const Language& c : languages) {
        SCOPED_TRACE(c.lang);
        std::string script = startTwoPlayerMatch() + pushBlock(1.2, 4.0, "25") + pushBlock(7.0, 10.0, "19");
        for (int k = 20; k < 70; ++k) script += at(k / 10.0, "dump object \"Kamera\"");
        script += at(16, "quit");
        Played r = run("two_handover_" + c.lang, script, "--lang " + c.lang);
        ASSERT_EQ(r.status, 0) << r.errors;
        double start = r.matchStart();
        EXPECT_EQ(r.textAtTime("BildirimText", start), c.turn1);
        EXPECT_TRUE(r.first("colour", {{"object", "BildirimText"}, {"rgba", seat1Colour}}));

        // Each landing scores for the seat that pushed and hands the turn to the other.
        struct Move {
            const char* block;
            const char* points1;
            const char* points2;
            const char* rise;
            const std::string& nextTurn;
            const std::string& nextColour;
        };
        std::vector<double> landings;
        for (const Move& m : {Move{"25", "5", "0", "5", c.turn2, seat2Colour}, Move{"19", "5", "10", "10", c.turn1, seat1Colour}}) {
            SCOPED_TRACE(m.block);
            auto landed = r.first("remove", {{"object", m.block}});
            ASSERT_TRUE(landed);
            double t = landed->t;
            landings.push_back(t);
            EXPECT_EQ(pointsAt(r, "Oyuncu1Skor", t), m.points1);
            EXPECT_EQ(pointsAt(r, "Oyuncu2Skor", t), m.points2);
            EXPECT_EQ(r.textAtTime("PuanArtisi", t), std::string("+") + m.rise);
            EXPECT_NEAR(r.textAt("BildirimText", m.nextTurn, t), t + 2.7, slack);
            auto colour = r.first("colour", {{"object", "BildirimText"}, {"rgba", m.nextColour}}, t);
            ASSERT_TRUE(colour);
            EXPECT_NEAR(colour->t, t + 2.7, slack);
            auto chime = r.first("sound", {{"object", "siraSes"}, {"action", "play"}}, t);
            ASSERT_TRUE(chime);
            EXPECT_NEAR(chime->t, t + 2.7, slack);
        }
        // No computer: no block turns red.
        EXPECT_FALSE(r.first("colour", {{"rgba", "[1,0,0,1]"}}));
        double t0 = landings[0];

        // The view swings half a turn round the table, to the next player's side, before
        // the banner gives the turn over.
        std::optional<Event> landed, handed;
        for (const Event& d : r.all("dump", {{"object", "Kamera"}})) {
            if (!landed && d.t >= t0) landed = d;
            if (d.t < t0 + 2.7) handed = d;
        }
        ASSERT_TRUE(landed && handed);
        EXPECT_NEAR(std::fabs(std::remainder(headingOf(*handed) - headingOf(*landed), 360.0)), 180, 10);

        // The single player's score is left alone.
        EXPECT_TRUE(r.all("text", {{"object", "SkorText"}}).size() <= 1);
    }
}

// A seat that lets its turn run past 16 seconds sets the bomb off and loses; the other
// seat's win is counted in the settings, the banked total is not touched, and the match
// counts for the interstitials like any other.
TEST(BombTwoPlayers, TheForfeitAndTheBombGoWithTheSeatThatHoldsTheTurn) {
    for (const Language& c : languages) {
        for (int idleSeat : {1, 2}) {
            SCOPED_TRACE(c.lang + " seat " + std::to_string(idleSeat));
            fs::path dir = scratch("two_forfeit_" + c.lang + std::to_string(idleSeat));
            writeSettings(dir, {{"Skor", 30}, {"BombaOyuncu2Galibiyet", 4}});
            std::string script = startTwoPlayerMatch();
            if (idleSeat == 2) script += pushBlock(1.2, 4.0, "25");
            Played r = runIn(dir, script + at(30, "quit"), "--lang " + c.lang);
            ASSERT_EQ(r.status, 0) << r.errors;

            double turnStart = idleSeat == 1 ? r.matchStart() : r.textAt("BildirimText", c.turn2);
            ASSERT_GT(turnStart, 0);
            EXPECT_NEAR(r.textAt("AceleEtText", c.lang == "tr" ? "Acele Et, Son 3 saniye" : "Hurry Up! Last 3 seconds",
                                 turnStart),
                        turnStart + 8, slack);
            std::string winner = idleSeat == 1 ? c.wins2 : c.wins1;
            double blast = r.textAt("BildirimText", winner);
            EXPECT_NEAR(blast, turnStart + 16, 3 * slack);
            EXPECT_TRUE(r.first("sound", {{"object", "kazandinizSes"}, {"action", "play"}}, blast - 1e-6));
            EXPECT_FALSE(r.first("sound", {{"object", "kaybettinizSes"}, {"action", "play"}}));

            std::string key = idleSeat == 1 ? "BombaOyuncu2Galibiyet" : "BombaOyuncu1Galibiyet";
            auto stored = r.first("setting", {{"key", key}});
            ASSERT_TRUE(stored);
            EXPECT_EQ((*stored)["value"], idleSeat == 1 ? "5" : "1");
            EXPECT_EQ(storedSetting(dir, key), idleSeat == 1 ? 5 : 1);
            EXPECT_FALSE(r.first("setting", {{"key", "Skor"}}));
            EXPECT_EQ(storedSetting(dir, "Skor"), 30);
            EXPECT_TRUE(r.first("setting", {{"key", "ReklamAd"}}));

            // The card holds each seat's points and both seats' wins so far, this one's included.
            EXPECT_EQ(r.textAtTime("MacSonuKazanan", 30), winner);
            EXPECT_EQ(pointsAt(r, "MacPuani", 30), idleSeat == 2 ? "5" : "0");
            EXPECT_EQ(pointsAt(r, "ToplamPuan", 30), "0");
            EXPECT_EQ(r.textAtTime("MacSonuGalibiyetler", 30), c.winsSoFar + (idleSeat == 1 ? ": 0 – 5" : ": 1 – 4"));
        }
    }
}

// The two-player button's caption follows the menu's language buttons.
TEST(BombTwoPlayers, TheButtonsCaptionFollowsTheLanguage) {
    std::string script = at(0.3, "press widget \"EnObje\"") + at(0.35, "release widget \"EnObje\"") +
                         at(0.6, "press widget \"TrObje\"") + at(0.65, "release widget \"TrObje\"") + at(1, "quit");
    Played r = run("two_caption", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.textAtTime("IkiOyuncuBaslaYazi", 0.5), "Two Players");
    EXPECT_EQ(r.textAtTime("IkiOyuncuBaslaYazi", 1), "İki Oyuncu");
}

// The menus' two-player caption fits their buttons in both languages: at 28 px on the bomb
// menu's 220 px button, at 42 px on the classic menu's 460 px one, 12 px kept clear each side.
TEST(BombTwoPlayers, TheCaptionsFitTheirButtons) {
    render::TextRaster raster;
    std::string message;
    if (!raster.open(message)) GTEST_SKIP() << message;
    for (const char* caption : {"İki Oyuncu", "Two Players"}) {
        EXPECT_LE(raster.render(caption, 28, render::Align::Centre, glm::vec4(1)).width, 196) << caption;
        EXPECT_LE(raster.render(caption, 42, render::Align::Centre, glm::vec4(1)).width, 436) << caption;
    }
}

// Back in the menu after a two-player match, the start button plays against the computer.
TEST(BombTwoPlayers, TheStartButtonStillStartsAMatchAgainstTheComputer) {
    std::string script = startTwoPlayerMatch() + at(2, "key escape down") + at(2.1, "key escape up") +
                         at(2.5, "press widget \"OyunaBasla\"") + at(2.55, "release widget \"OyunaBasla\"") +
                         at(4, "quit");
    Played r = run("two_then_one", script, "--lang tr");
    ASSERT_EQ(r.status, 0) << r.errors;
    auto second = r.first("scene", {{"index", "1"}}, r.matchStart());
    ASSERT_TRUE(second);
    EXPECT_EQ(r.textAtTime("BildirimText", second->t), "Sıra Sizde");
}

// The bot plays the seats it is given: given seat 2, it answers the player's one move and
// leaves seat 1 to the player, who then forfeits; given both, both seats score.
TEST(BombTwoPlayers, TheBotPlaysTheSeatsItIsGiven) {
    Played alone = run("two_bot_seat2", startTwoPlayerMatch() + pushBlock(1.2, 4.0, "25") + at(40, "quit"),
                       "--lang en --autoplay-seats 2");
    ASSERT_EQ(alone.status, 0) << alone.errors;
    EXPECT_EQ(alone.all("text", {{"object", "Oyuncu1Skor"}}).size(), 1u);
    EXPECT_EQ(alone.all("text", {{"object", "Oyuncu2Skor"}}).size(), 1u);
    EXPECT_GT(alone.textAt("BildirimText", "Player 2 Wins!"), 0);

    Played both = run("two_bot_both", startTwoPlayerMatch() + at(40, "quit"), "--lang en --autoplay-seats both");
    ASSERT_EQ(both.status, 0) << both.errors;
    EXPECT_FALSE(both.all("text", {{"object", "Oyuncu1Skor"}}).empty());
    EXPECT_FALSE(both.all("text", {{"object", "Oyuncu2Skor"}}).empty());

    Played bad = run("two_bot_bad", "", "--autoplay-seats 3");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.errors.find("--autoplay-seats"), std::string::npos);
}

}  // namespace
}  // namespace bt::bombtest

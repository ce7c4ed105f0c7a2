// Whole bomb matches played by the --autoplay bot: every match ends in exactly one
// explosion, the winner is whoever held the turn, and the score is banked once.
#include "bomb_run.h"

namespace bt::bombtest {
namespace {

// Whose turn counted at time t: it passes one second after each turn announcement.
bool computerHeldTheTurn(const Played& r, double t) {
    bool computer = false;
    for (const Event& e : r.all("text", {{"object", "BildirimText"}})) {
        if (e.t + 1.0 > t + 1e-6) break;
        if (e["text"] == "Sıra Bilgisayarda") computer = true;
        if (e["text"] == "Sıra Sizde") computer = false;
    }
    return computer;
}

TEST(BombAutoplay, WholeMatchesEndInOneExplosionForWhoeverHeldTheTurn) {
    struct Case {
        float length;
        int minutes;
        const char* seed;
    };
    const Case cases[] = {{0, 1, "1"}, {1.f / 3, 2, "1"}, {2.f / 3, 3, "1"}, {1, 4, "1"}, {1, 4, "2"}, {1, 4, "3"}};
    int computerWon = 0, playerWon = 0;
    for (const auto& c : cases) {
        std::string name = std::to_string(c.minutes) + "min_seed" + c.seed;
        SCOPED_TRACE(name);
        auto dir = scratch("autoplay_" + name);
        writeSettings(dir, {{"Skor", 1000}});
        double seconds = c.minutes * 60 + 5;
        Played r = runIn(dir, startMatch(c.length), "--autoplay --lang tr --seed " + std::string(c.seed) + " --seconds " + std::to_string(seconds));
        ASSERT_EQ(r.status, 0) << r.errors;
        double s = r.matchStart();
        auto complaint = r.first("log", {}, s - 1e-6);
        EXPECT_FALSE(complaint) << (*complaint)["line"];

        auto booms = r.all("sound", {{"object", "PatlamaSes"}, {"action", "play"}});
        ASSERT_EQ(booms.size(), 1u);
        double boom = booms[0].t;
        EXPECT_LE(boom, s + c.minutes * 60 + 3 * frame);
        EXPECT_GT(r.all("remove", {{"object", "TozEfekti"}}).size(), 2u);  // both sides took blocks

        bool computer = computerHeldTheTurn(r, boom);
        EXPECT_EQ(r.textAtTime("BildirimText", boom), computer ? "Siz Kazandınız!" : "Bilgisayar Kazandı!");
        (computer ? playerWon : computerWon)++;

        auto banked = r.all("setting", {{"key", "Skor"}});
        ASSERT_EQ(banked.size(), 1u);
        int points = 0;  // the match's score text starts at 0; the menu has one of the same name
        for (const auto& e : r.all("text", {{"object", "SkorText"}}))
            if (e.t >= s && e.t <= boom) points = std::stoi(e["text"]);
        EXPECT_EQ(banked[0]["value"], std::to_string(1000 + points));
        EXPECT_EQ(r.textAtTime("TimerText", boom), "00:00");
    }
    // The bot is no sure winner: both outcomes occur.
    EXPECT_GT(computerWon, 0);
    EXPECT_GT(playerWon, 0);
}

}  // namespace
}  // namespace bt::bombtest

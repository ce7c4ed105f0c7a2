// The end of a bomb match: with the blast the bomb's body goes, and a moment later a card
// names the winner, the match's points and the new total over the hidden controls; its
// buttons replay the match or go to the menu.
#include "tests/bomb/bomb_run.h"

#include <gtest/gtest.h>

#include <string>

namespace bt::bombtest {
namespace {

constexpr double lastMoment = 75;  // a one-minute match has ended and its card is up by then

TEST(EndCard, NamesTheWinnerThePointsAndTheNewTotalOverHiddenControls) {
    fs::path dir = scratch("end_card_contents");
    writeSettings(dir, {{"Skor", 40}});
    Played r = runIn(dir, startMatch(0) + pushBlock(1.2, 4.0, "25") + at(lastMoment, "quit"), "--lang en");
    ASSERT_EQ(r.status, 0) << r.errors;

    auto boom = r.first("sound", {{"object", "PatlamaSes"}, {"action", "play"}});
    ASSERT_TRUE(boom);
    auto gone = r.first("active", {{"object", "silindir"}, {"on", "false"}});
    ASSERT_TRUE(gone) << "the bomb's body stands after the blast";
    EXPECT_LE(gone->t - boom->t, 2 * frame);

    auto card = r.first("active", {{"object", "MacSonuPerde"}, {"on", "true"}});
    ASSERT_TRUE(card);
    EXPECT_GT(card->t - boom->t, 1.5) << "the blast is seen before the card covers it";
    EXPECT_LT(card->t - boom->t, 3.0);
    std::string winner = r.textAtTime("BildirimText", card->t);
    EXPECT_TRUE(winner == "You Win!" || winner == "Computer Win!") << winner;
    EXPECT_EQ(r.textAtTime("MacSonuKazanan", card->t), winner) << "the banner keeps it and the card repeats it";
    EXPECT_EQ(r.textAtTime("MacPuani", card->t), "5");
    EXPECT_EQ(r.textAtTime("ToplamPuan", card->t), "45");
    EXPECT_TRUE(r.first("sound", {{"object", "kapanisSes"}, {"action", "play"}}, card->t - 1e-3));
    for (const char* control : {"SolRotate", "SagRotate", "SolYon", "SagYon", "TekrarOyna", "SesAcKapatButon"}) {
        auto hidden = r.first("active", {{"object", control}, {"on", "false"}});
        ASSERT_TRUE(hidden) << control;
        EXPECT_NEAR(hidden->t, card->t, 1e-3) << control;
    }
}

TEST(EndCard, ButtonsReplayTheMatchOrGoToTheMenu) {
    struct Case {
        const char* button;
        const char* scene;
    } cases[] = {{"MacSonuTekrar", "1"}, {"MacSonuMenu", "0"}};
    for (const Case& c : cases) {
        // The forfeit ends a match without a move at about 16.6 s; the card follows.
        std::string script = startMatch(0) + at(20, std::string("press widget \"") + c.button + "\"") +
                             at(20.1, std::string("release widget \"") + c.button + "\"") + at(21, "quit");
        Played r = run(std::string("end_card_") + c.button, script, "");
        ASSERT_EQ(r.status, 0) << r.errors;
        auto next = r.first("scene", {}, 20);
        ASSERT_TRUE(next) << c.button;
        EXPECT_EQ((*next)["index"], c.scene) << c.button;
    }
}

}  // namespace
}  // namespace bt::bombtest

// The classic match between two players on one phone: the second seat takes the turns
// the computer would, the sign names whose turn it is, and the player in whose turn the
// tower falls loses; each seat's wins are stored.
#include "classic_fixture.h"

#include "engine/core/loop/engine.h"
#include "platform/settings.h"

namespace bt::testing {
namespace {

class ClassicTwoPlayers : public ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        T::ikioyuncu = 1;
    }
    void TearDown() override {
        T::ikioyuncu = 0;
        ClassicTest::TearDown();
    }
    // The sign has sunk with the seat's name: the seat may push.
    bool waitForSeat(int seat) {
        return runUntil([&] { return T::sirakimde == seat && !T::yukari && T::ikiblokdusmekontrolu == 0 && signHeight() <= 4.23f; },
                        20);
    }
};

constexpr Vec3 awayLeft{4, 1, -4}, awayRight{-4, 1, 4};
constexpr Vec3 inTheBalanceVolume{5, 1.5f, 5};
const std::string seatColour[] = {"[0.1,0.32,0.75,1]", "[0.66,0.26,0,1]"};

struct Language {
    int dil;
    const char* turn[2];
    const char* wins[2];
};
const Language languages[] = {
    {0, {"Sıra 1. Oyuncuda", "Sıra 2. Oyuncuda"}, {"1. Oyuncu Kazandı!", "2. Oyuncu Kazandı!"}},
    {1, {"Player 1's Turn", "Player 2's Turn"}, {"Player 1 Wins!", "Player 2 Wins!"}},
};
const char* winKey[] = {"KlasikOyuncu1Galibiyet", "KlasikOyuncu2Galibiyet"};

TEST_F(ClassicTwoPlayers, TheSecondSeatTakesTheTurnAndPushesWhereTheComputerWould) {
    for (const Language& c : languages) {
        SCOPED_TRACE(c.dil);
        T::oyunusifirla();
        T::dil = c.dil;
        startMatch();
        EXPECT_EQ(widgetText(find("scoretext")), c.turn[0]);
        ASSERT_TRUE(pushOut("Cube 25"));
        ASSERT_EQ(T::sirakimde, 1);
        ASSERT_TRUE(waitForSeat(1));
        EXPECT_EQ(widgetText(find("scoretext")), c.turn[1]);
        EXPECT_FALSE(traced("colour", {{"object", "scoretext"}, {"rgba", seatColour[1]}}).empty());
        EXPECT_EQ(kuphareket2::otooyna, 0) << "no computer pushes";
        // The second player selects and pushes a block of their own.
        ASSERT_TRUE(pushOut("Cube 19"));
        EXPECT_EQ(T::sirakimde, 0);
        ASSERT_TRUE(waitForSeat(0));
        EXPECT_EQ(widgetText(find("scoretext")), c.turn[0]);
        EXPECT_EQ(T::oyunbittidurumu, 0);
    }
}

// A second block on the ground before the hand-over: the seat that pushed loses.
TEST_F(ClassicTwoPlayers, TheSeatWhoseTurnTheSecondBlockFallsInLoses) {
    for (const Language& c : languages)
        for (int pusher : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.dil) + " seat " + std::to_string(pusher));
            T::oyunusifirla();
            T::dil = c.dil;
            int before = getSetting(winKey[1 - pusher]);
            startMatch();
            if (pusher == 1) {
                ASSERT_TRUE(pushOut("Cube 25"));
                ASSERT_TRUE(waitForSeat(1));
            }
            dropOnGround("Cube 4", awayLeft);
            dropOnGround("Cube 7", awayRight);
            ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 3));
            EXPECT_EQ(widgetText(find("scoretext")), c.wins[1 - pusher]);
            EXPECT_EQ(getSetting(winKey[1 - pusher]), before + 1);
        }
    EXPECT_EQ(getSetting(winKey[0]), 2);
    EXPECT_EQ(getSetting(winKey[1]), 2);
}

// A toppling tower: in a seat's own turn that seat loses; while the turn passes after a
// recorded fall, the seat that pushed still does.
TEST_F(ClassicTwoPlayers, TheSeatWhoseTurnTheTowerFallsInLoses) {
    struct Case {
        int turn;
        bool handingOver;
        int winner;
    };
    for (Case c : {Case{0, false, 1}, {1, false, 0}, {1, true, 1}, {0, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.turn) + (c.handingOver ? " handing over" : ""));
        T::oyunusifirla();
        T::dil = 1;
        load("2kisioyunekrani");
        frames(1);
        T::sirakimde = c.turn;
        T::ikiblokdusmekontrolu = c.handingOver ? 1 : 0;
        int plays = soundPlays("kazandiniz");
        dropOnGround("Cube 52", inTheBalanceVolume);
        ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 1));
        EXPECT_EQ(widgetText(find("SonucYazisi")), languages[1].wins[c.winner]);
        EXPECT_EQ(widgetText(find("SonucGalibiyetler")),
                  "Wins: " + std::to_string(getSetting(winKey[0])) + " – " + std::to_string(getSetting(winKey[1])));
        EXPECT_EQ(soundPlays("kazandiniz"), plays + 1);
        EXPECT_EQ(soundPlays("kaybettiniz"), 0);
    }
    EXPECT_EQ(getSetting(winKey[0]), 2);
    EXPECT_EQ(getSetting(winKey[1]), 2);
}

// The menu's third button asks for two players; the match against the computer and free
// play ask for none. Its caption follows the language buttons.
TEST_F(ClassicTest, TheMenuButtonsChooseTheNumberOfPlayers) {
    load("klasikmenu");
    EXPECT_EQ(widgetText(find("IkiOyuncuText")), "İki Oyuncu");
    tapWidget("en");
    EXPECT_EQ(widgetText(find("IkiOyuncuText")), "Two Players");
    tapWidget("tr");
    EXPECT_EQ(widgetText(find("IkiOyuncuText")), "İki Oyuncu");

    struct Case {
        const char* button;
        int players;
        const char* scene;
    };
    for (Case c : {Case{"ikioyuncu", 1, "2kisioyunekrani"}, {"bilgisayarakarsi", 0, "2kisioyunekrani"},
                   {"ikioyuncu", 1, "2kisioyunekrani"}, {"serbestoyna", 0, "freeoyunekrani"}}) {
        SCOPED_TRACE(c.button);
        load("klasikmenu");
        tapWidget(c.button);
        EXPECT_EQ(T::ikioyuncu, c.players);
        int scene = engine().scenes().index(c.scene);
        ASSERT_TRUE(runUntil([&] { return engine().scenes().current() == scene; }, 4));
    }
    T::ikioyuncu = 0;
}

}  // namespace
}  // namespace bt::testing

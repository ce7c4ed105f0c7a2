// The classic match's turns: which block a press selects, how a fall is identified and
// recorded, the turn sign's hand-over, the end on a second ground contact, and replays.
#include "classic_fixture.h"

namespace bt::testing {
namespace {

using TurnFlow = ClassicTest;

// Opposite sides of the tower, so two blocks dropped together land apart and make separate
// contacts with the ground.
constexpr Vec3 awayLeft{4, 1, -4}, awayRight{-4, 1, 4};

// The recorded number is one more than the number in the name, and the bare "Cube" is 1: "Cube 9"
// gives 10 and "Cube 53" gives 54, the highest.
TEST_F(TurnFlow, AFallIdentifiesTheBlockByItsName) {
    struct Case { const char* name; int number; };
    for (Case c : {Case{"Cube", 1}, {"Cube 9", 10}, {"Cube 50", 51}, {"Cube 53", 54}}) {
        T::oyunusifirla();
        startMatch();
        dropOnGround(c.name, awayLeft);
        ASSERT_TRUE(runUntil([] { return T::bloksayisi == 1; }, 3)) << c.name;
        EXPECT_EQ(T::dizi2[0], c.number) << c.name;
        EXPECT_EQ(T::dizi[0], c.number) << c.name;
        EXPECT_EQ(T::sirakimde, 1) << c.name;
        frames(1);
        EXPECT_FALSE(find(c.name)) << "removed at the end of its frame: " << c.name;
    }
}

// The tower is built at rest and sleeps, so it stands exactly as built until a block is
// pushed, and then the push carries the block out as before.
TEST_F(TurnFlow, TheTowerRestsAsBuiltUntilThePlayersFirstPush) {
    // startMatch is not used here, because the positions must be taken before the instructions are
    // dismissed and the sign moves.
    load("2kisioyunekrani");
    std::vector<Vec3> built;
    for (int n = 1; n <= 54; ++n) built.push_back(position(find(kuphareket2::blockName(n))));
    tapWidget("Anladımbutonu");
    ASSERT_TRUE(waitForPlayersTurn());
    // Exact equality on purpose: a sleeping block does not drift even by a rounding error. Block n
    // sits at index n - 1.
    for (int n = 1; n <= 54; ++n)
        EXPECT_EQ(position(find(kuphareket2::blockName(n))), built[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_TRUE(pushOut("Cube 25"));
}

TEST_F(TurnFlow, PressSelectsOnlyBlocksThePlayerMayTake) {
    startMatch();
    tap("Cube 25");
    EXPECT_EQ(kuphareket2::x, find("Cube 25"));
    EXPECT_EQ(soundPlays("click"), 1);
    EXPECT_EQ(materialColourOf("Cube 25"), colours::white) << "grey while pressed, white once released";
    // Only the first of these presses has a selection to drop. The other two show that a press up
    // here does not make one either.
    for (const char* top : {"Cube 51", "Cube 52", "Cube 53"}) {
        press(top);
        EXPECT_FALSE(kuphareket2::x) << top << " drops the selection";
        EXPECT_EQ(materialColourOf(top), colours::white) << top;
        release(top);
    }
    EXPECT_EQ(soundPlays("click"), 1) << "the top floor plays no click";
}

TEST_F(TurnFlow, PressDuringTheComputersTurnSelectsNothingAndItsReleaseWhitensTheComputersBlock) {
    startMatch();
    ASSERT_TRUE(pushOut("Cube 25"));
    ASSERT_TRUE(waitForComputersPush());
    // The player's choice and the computer's pick share kuphareket2::x, which is why the player's
    // press must leave it alone during this turn.
    ObjectRef computers = kuphareket2::x;
    ASSERT_EQ(materialColour(computers), colours::cyan);
    // The computer's pick is drawn, so if it is Cube 10 itself, Cube 13 stands in as the block to
    // press.
    std::string other = objectName(computers) == "Cube 10" ? "Cube 13" : "Cube 10";
    press(other);
    EXPECT_EQ(kuphareket2::x, computers);
    EXPECT_EQ(materialColourOf(other), colours::white);
    // The release acts on the block held in x, not on the one released, so the computer's cyan
    // block turns white.
    release(other);
    EXPECT_EQ(materialColour(computers), colours::white);
}

TEST_F(TurnFlow, SignWaitsForTheInstructionsThenRisesAndSinksWithThePlayersText) {
    struct Case { int dil; const char* text; const char* replay; };
    for (Case c : {Case{0, "Sıra Sizde", "Tekrar Başlat"}, {1, "It's your turn", "Play Again"}}) {
        T::oyunusifirla();
        T::dil = c.dil;
        T::playsayi = 0;
        // The first case leaves tamam at 1; without this the second match would not wait for its
        // instructions.
        Anladımbutonu::tamam = 0;
        load("2kisioyunekrani");
        float start = signHeight();
        frames(120);
        EXPECT_EQ(signHeight(), start) << "no hand-over before the instructions are read";
        EXPECT_EQ(widgetText(find("scoretext")), c.text) << "the sign shows whose turn it is from the start";
        tapWidget("Anladımbutonu");
        EXPECT_EQ(Anladımbutonu::tamam, 1);
        float highest = start;
        // The condition is tested before each frame, so it also serves to record the highest point
        // on the way.
        ASSERT_TRUE(runUntil([&] {
            highest = std::max(highest, signHeight());
            return !T::yukari && signHeight() <= 4.23f;
        }, 5));
        // The frame in which it passes 5 already sinks it again, so between frames it
        // shows just under 5 at its highest.
        EXPECT_GT(highest, 4.9f);
        // With all 54 blocks the sign sinks 1.08 a second, 0.018 a frame, so the first height at
        // or below 4.23 is still above 4.21.
        EXPECT_GT(signHeight(), 4.2f);
        EXPECT_EQ(widgetText(find("scoretext")), c.text);
        EXPECT_EQ(widgetText(find("tekrarbaslat")), c.replay);
    }
    EXPECT_EQ(soundPlays("sira"), 2) << "one chime in each match";
}

// The speed is proportional to the blocks left, 0.07 each up and 0.02 each down: 54 blocks give
// 3.78 and 1.08, and 40 give 2.8 and 0.8.
TEST_F(TurnFlow, SignMovesOnceForEveryBlockLeft) {
    struct Case { int removed; float rise, sink; };
    for (Case c : {Case{0, 3.78f, 1.08f}, {14, 2.8f, 0.8f}}) {
        T::oyunusifirla();
        Anladımbutonu::tamam = 0;
        load("2kisioyunekrani");
        // Top floor and one side block of floors 1 to 11: the tower still stands.
        std::vector<std::string> gone{"Cube 51", "Cube 52", "Cube 53"};
        // Three top blocks are listed already, so eleven more, one from each of floors 1 to 11,
        // make 14. With nothing to remove the loop does not run and the list is emptied below.
        for (int f = 1; gone.size() < static_cast<std::size_t>(c.removed); ++f) gone.push_back(kuphareket2::blockName(3 * f + 1));
        if (c.removed == 0) gone.clear();
        for (const auto& name : gone) removeObjectNamed(name);
        frames(1);
        // Set directly instead of tapping the button, whose frames would pass before the height is
        // read. The next frame is then the first one measured.
        Anladımbutonu::tamam = 1;
        float before = signHeight();
        frames(1);
        EXPECT_NEAR((signHeight() - before) * 60, c.rise, 1e-3f) << c.removed;
        ASSERT_TRUE(runUntil([] { return !T::yukari; }, 2));
        // Steps past the frame in which the sign turned, so the measured one is a frame of pure
        // sinking.
        frames(1);
        before = signHeight();
        frames(1);
        EXPECT_NEAR((signHeight() - before) * 60, -c.sink, 1e-3f) << c.removed;
    }
}

// The first contact is a recorded fall and passes the turn on; the second ends the match. The
// result is therefore read when sirakimde already names the other side: after the player's push it
// is 1, the losing text.
TEST_F(TurnFlow, SecondBlockOnTheGroundBeforeTheHandOverEndsTheMatchAgainstThePusher) {
    struct Case { bool computersTurn; const char* text; };
    for (Case c : {Case{false, "Kaybettiniz !"}, {true, "Siz Kazandınız !"}}) {
        T::oyunusifirla();
        startMatch();
        if (c.computersTurn) {
            ASSERT_TRUE(pushOut("Cube 25"));
            ASSERT_TRUE(waitForComputersPush());
            // Zero means the hand-over to the computer is complete, so the two drops below are the
            // first and second contacts of its turn.
            ASSERT_EQ(T::ikiblokdusmekontrolu, 0);
        }
        int side = T::sirakimde;
        dropOnGround("Cube 4", awayLeft);
        dropOnGround("Cube 7", awayRight);
        ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 3)) << c.text;
        EXPECT_NE(T::sirakimde, side) << "the first block was a recorded fall";
        EXPECT_EQ(widgetText(find("scoretext")), c.text);
        EXPECT_EQ(T::ikiblokdusmekontrolu, -100);
        EXPECT_EQ(tagOf(find("zemin")), "Untagged");
        frames(2);
        EXPECT_FLOAT_EQ(localPosition(find("scoreboard")).y, 2.3f);
        EXPECT_FLOAT_EQ(localPosition(find("scoretext")).y, 156);

        // Both counts are taken after the end, so the third block is measured on its own.
        int records = T::dizi2sayi, drops = soundPlays("tahtadusme");
        dropOnGround("Cube 10", awayLeft);
        frames(90);
        EXPECT_EQ(T::dizi2sayi, records) << "the untagged ground counts nothing";
        EXPECT_EQ(soundPlays("tahtadusme"), drops);
        EXPECT_TRUE(find("Cube 10"));
        EXPECT_EQ(widgetText(find("scoretext")), c.text);
    }
}

// A recorded fall raises ikiblokdusmekontrolu and the hand-over brings it down. With the
// instructions unread the player's hand-over never comes, so the computer's fall still counts and
// the player's next block is the second. The turn is 0 by then, hence the winning text.
TEST_F(TurnFlow, UnreadInstructionsLeaveTheCounterUpSoThePlayersNextFallEndsTheMatch) {
    load("2kisioyunekrani");
    frames(1);
    ASSERT_TRUE(pushOut("Cube 25")) << "blocks can be pushed before the instructions are read";
    ASSERT_TRUE(runUntil([] { return T::bloksayisi == 2; }, 12)) << "the computer answers";
    EXPECT_EQ(T::ikiblokdusmekontrolu, 1);
    frames(300);
    EXPECT_EQ(T::ikiblokdusmekontrolu, 1) << "the player's hand-over waits for the instructions";
    // pushOut reports only recorded falls, and the contact that ends the match need not be one, so
    // an ended match is accepted as well.
    ASSERT_TRUE(pushOut("Cube 19") || T::oyunbittidurumu == 1);
    ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 1));
    EXPECT_EQ(widgetText(find("scoretext")), "Siz Kazandınız !");
}

TEST_F(TurnFlow, ReplayShowsTheInstructionsAgainButNoLongerWaitsForThem) {
    T::dil = 1;
    startMatch();
    EXPECT_EQ(overlayShown(), 0);
    EXPECT_EQ(soundPlays("sira"), 1);
    pressWidget("tekraroyna");
    frames(1);
    EXPECT_EQ(T::bloksayisi, 0);
    EXPECT_EQ(T::sirakimde, 0);
    EXPECT_EQ(T::dil, 1);
    EXPECT_FLOAT_EQ(T::sure, 3.0f);
    // Ten is the whole overlay: five texts, two images and three arrow sprites.
    EXPECT_EQ(overlayShown(), 10);
    EXPECT_EQ(widgetText(find("aciklama")), "Moving you want\nClick on the blocks and\nMove with the arrow keys.");
    EXPECT_EQ(widgetText(find("anladimbutonuText")), "Ready!");
    // tamam was set by the first match's button and is class-wide, so the sign moves at once
    // although the overlay is showing.
    ASSERT_TRUE(waitForPlayersTurn()) << "the turn is handed over without the button";
    EXPECT_EQ(overlayShown(), 10);
    EXPECT_EQ(widgetText(find("scoretext")), "It's your turn");
    EXPECT_EQ(soundPlays("sira"), 1) << "the last match ended with its chime counted: none at this first turn";

    ASSERT_TRUE(pushOut("Cube 22"));
    ASSERT_TRUE(runUntil([] { return T::bloksayisi == 2; }, 12));
    ASSERT_TRUE(waitForPlayersTurn());
    EXPECT_EQ(soundPlays("sira"), 2) << "every recorded fall restarts the chime's count";

    tapWidget("Anladımbutonu");
    EXPECT_EQ(overlayShown(), 0);
    tapWidget("Anladımbutonu");
    EXPECT_EQ(overlayShown(), 0) << "a hidden button takes no press";
    EXPECT_EQ(Anladımbutonu::tamam, 1);
}

// otooyna is class-wide and survives the reload, while the block it was moving does not. The push
// therefore waits with no target until the player selects one.
TEST_F(TurnFlow, ReplayDuringTheComputersPushKeepsThePushForThePlayersFirstBlock) {
    startMatch();
    ASSERT_TRUE(pushOut("Cube 25"));
    ASSERT_TRUE(waitForComputersPush());
    pressWidget("tekraroyna");
    frames(1);
    EXPECT_EQ(kuphareket2::otooyna, 1);
    EXPECT_FALSE(kuphareket2::x) << "the old block went with its scene";
    tap("Cube 13");
    Vec3 before = position(find("Cube 13"));
    frames(6);
    Vec3 moved = position(find("Cube 13")) - before;
    // Six frames at 4 units a second make 0.4. The block is already moving when the first position
    // is read, since the tap itself takes two frames.
    EXPECT_NEAR(moved.length(), 4 * 6 / 60.f, 0.02f) << "it moves by itself with no button held";
}

TEST_F(TurnFlow, BackKeyInTheMatchGoesToTheClassicMenu) {
    startMatch();
    key("escape", true);
    frames(1);
    EXPECT_EQ(engine().scenes().current(), engine().scenes().index("klasikmenu"));
}

}  // namespace
}  // namespace bt::testing

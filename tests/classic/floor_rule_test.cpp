// The computer's floor rule: which numbers a recorded block excludes, how a cycle ends,
// what the computer may draw, and the list bounds that keep a long match in its arrays.
#include "classic_fixture.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace bt::testing {
namespace {

// Each entry of kat is 0 for an open floor and 1 for a closed one, so the sum is the number of
// closed floors.
int closedFloors() { return std::accumulate(T::kat.begin(), T::kat.end(), 0); }

// Numbers run from 1, three to a floor, so the floor is (sayi - 1) / 3. For 26 that is 25 / 3 = 8,
// whose other two numbers are 25 and 27.
TEST(FloorRule, ExcludesTheOtherTwoOfTheFloorAndClosesIt) {
    struct Case { int sayi, a, b, floor; };
    for (Case c : {Case{1, 2, 3, 0}, {2, 1, 3, 0}, {3, 1, 2, 0}, {4, 5, 6, 1}, {26, 25, 27, 8}, {51, 49, 50, 16}}) {
        T::oyunusifirla();
        // Starting at 7 instead of 0 shows that the writes follow karsilastirma.
        T::karsilastirma = 7;
        kuphareket2 block;
        block.sayi = c.sayi;
        block.akillioyna();
        EXPECT_EQ(T::dizi[7], c.a) << c.sayi;
        EXPECT_EQ(T::dizi[8], c.b) << c.sayi;
        // karsilastirma ends on the second number written, not past it. Whoever records the block
        // must raise it once more before the next write, or that number is lost.
        EXPECT_EQ(T::karsilastirma, 8) << "the second write does not raise it; " << c.sayi;
        EXPECT_EQ(T::kat[static_cast<std::size_t>(c.floor)], 1) << c.sayi;
        EXPECT_EQ(closedFloors(), 1) << c.sayi;
    }
}

TEST(FloorRule, TopFloorAndOutOfRangeNumbersChangeNothing) {
    // 52 to 54 would be floor 17, one past the last index of kat, so they must be turned away
    // before the array is touched.
    for (int sayi : {0, 52, 53, 54, -3}) {
        T::oyunusifirla();
        kuphareket2 block;
        block.sayi = sayi;
        block.akillioyna();
        EXPECT_EQ(T::karsilastirma, 0) << sayi;
        EXPECT_EQ(T::dizi[0], 0) << sayi;
        EXPECT_EQ(closedFloors(), 0) << sayi;
    }
}

TEST(FloorRule, SecondWriteAtTheEndOfTheListGoesToItsStart) {
    T::oyunusifirla();
    // 99 is the last index. The first write fills it, and raising the index must then give 0,
    // since 100 would lie outside the array.
    T::karsilastirma = 99;
    kuphareket2 block;
    block.sayi = 4;
    block.akillioyna();
    EXPECT_EQ(T::dizi[99], 5);
    EXPECT_EQ(T::karsilastirma, 0);
    EXPECT_EQ(T::dizi[0], 6);
}

TEST(FloorRule, CycleEndsOnlyWhenAllSeventeenFloorsAreClosed) {
    T::oyunusifirla();
    for (int i = 0; i < 5; ++i) T::dizi2[static_cast<std::size_t>(i)] = 10 + i;
    T::dizi2sayi = 5;
    // 33 appears nowhere in dizi2, so an entry left over from the old cycle would show in the
    // comparison below.
    T::dizi.fill(33);
    T::karsilastirma = 60;
    T::kat.fill(1);
    T::kat[16] = 0;
    kuphareket2::akillioynamabittiyse();
    EXPECT_EQ(T::karsilastirma, 60) << "one floor is open";
    EXPECT_EQ(T::dizi[0], 33);

    T::kat[16] = 1;
    kuphareket2::akillioynamabittiyse();
    EXPECT_EQ(T::dizi, T::dizi2) << "only the recorded blocks stay excluded";
    // The next write goes right behind the five recorded numbers, so karsilastirma takes over
    // dizi2sayi.
    EXPECT_EQ(T::karsilastirma, 5);
    EXPECT_EQ(closedFloors(), 0);
    EXPECT_EQ(T::dizi2sayi, 5);
}

TEST(FloorRule, CycleEndWithAFullRecordListRestartsTheExclusionList) {
    T::oyunusifirla();
    T::dizi2.fill(7);
    T::dizi2sayi = 100;
    T::kat.fill(1);
    kuphareket2::akillioynamabittiyse();
    // Taking over dizi2sayi here would give 100, one past the end, so writing starts again at 0.
    EXPECT_EQ(T::karsilastirma, 0);
}

// mover is a bare object outside the scene, so each test decides when otomatikoyna runs. It works
// on the class-wide lists and looks the drawn block up by name, which is why the tests load a
// scene first.
class ComputerDraw : public ClassicTest {
protected:
    // The computer to move, with every number but those in allowed excluded by the
    // entries before karsilastirma, and no floor-rule cycle about to end.
    void onlyAllow(const std::set<int>& allowed) {
        T::oyunusifirla();
        // One recorded fall makes it the computer's move. With 2 the draw is skipped, even though
        // sirakimde is still 1.
        T::bloksayisi = 1;
        T::sirakimde = 1;
        T::boolzaman = 1;
        int i = 0;
        for (int n = 1; n <= 51; ++n)
            if (!allowed.count(n)) T::dizi[static_cast<std::size_t>(i++)] = n;
        // The draw also reads the entry at karsilastirma itself. It is 0 after the reset, which
        // excludes no number. With only 7 allowed, the 50 exclusions fill indexes 0 to 49 and
        // karsilastirma is 50.
        T::karsilastirma = i;
        kuphareket2::x = {};
        kuphareket2::otooyna = 0;
    }
    kuphareket2 mover;
};

TEST_F(ComputerDraw, PlayersBlockFiveThenTheComputersFirstDraw) {
    startMatch();
    ASSERT_TRUE(pushOut("Cube 4"));
    EXPECT_EQ((std::vector<int>{T::dizi[0], T::dizi[1], T::dizi[2]}), (std::vector<int>{5, 4, 6}));
    EXPECT_EQ(T::karsilastirma, 3);
    EXPECT_EQ(T::kat[1], 1);

    ASSERT_TRUE(waitForComputersPush());
    // The player's fall filled indexes 0 to 2, so the draw goes to 3 and the rest of its floor to
    // 4 and 5.
    int drawn = T::dizi[3];
    EXPECT_TRUE(drawn >= 1 && drawn <= 51 && (drawn < 4 || drawn > 6)) << drawn;
    // Integer division finds the lowest number on the floor: for 26, 25 / 3 * 3 + 1 = 25, so the
    // floor is 25 to 27.
    int first = (drawn - 1) / 3 * 3 + 1;
    std::set<int> mates{T::dizi[4], T::dizi[5]}, expected;
    for (int n = first; n < first + 3; ++n)
        if (n != drawn) expected.insert(n);
    EXPECT_EQ(mates, expected);
    EXPECT_EQ(T::karsilastirma, 6);
    EXPECT_EQ(kuphareket2::x, find(kuphareket2::blockName(drawn)));
    EXPECT_EQ(materialColourOf(kuphareket2::blockName(drawn)), colours::cyan);
    auto logged = traced("log");
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(field(logged.back(), "line"), std::to_string(drawn));

    // Its push carries it out; its number is then recorded a second time.
    ASSERT_TRUE(runUntil([] { return T::bloksayisi == 2; }, 10));
    // Two blocks have fallen but there are three records, because the computer's number is
    // recorded at the draw and again at the fall. dizi2sayi therefore runs ahead of bloksayisi.
    EXPECT_EQ(T::dizi2sayi, 3);
    EXPECT_EQ((std::vector<int>{T::dizi2[0], T::dizi2[1], T::dizi2[2]}), (std::vector<int>{5, drawn, drawn}));
    EXPECT_EQ(T::sirakimde, 0);
    EXPECT_EQ(kuphareket2::otooyna, 0);
}

TEST_F(ComputerDraw, DrawsOnlyNumbersUpToAndIncludingTheLastReadEntry) {
    load("2kisioyunekrani");
    std::set<int> seen;
    // The draw is random, so one round proves little. Over sixty, a 44 that could be drawn would
    // almost surely turn up.
    for (int i = 0; i < 60; ++i) {
        // Needed in each round, because a draw adds to the lists and sets boolzaman to 0, which
        // would stop the next one.
        onlyAllow({7, 30, 44});
        T::dizi[static_cast<std::size_t>(T::karsilastirma)] = 44;      // the last entry read counts
        T::dizi[static_cast<std::size_t>(T::karsilastirma + 1)] = 30;  // an entry after it does not
        mover.otomatikoyna();
        ASSERT_FALSE(mover.durum);
        seen.insert(mover.sayi);
        EXPECT_EQ(T::boolzaman, 0);
        EXPECT_EQ(kuphareket2::otooyna, 1);
    }
    EXPECT_EQ(seen, (std::set<int>{7, 30}));
}

TEST_F(ComputerDraw, OnThePlayersTurnOnlyTheCycleCheckRuns) {
    load("2kisioyunekrani");
    onlyAllow({7});
    T::bloksayisi = 2;
    mover.otomatikoyna();
    EXPECT_EQ(T::dizi2sayi, 0);
    // boolzaman is used up even though nothing was drawn.
    EXPECT_EQ(T::boolzaman, 0);
    EXPECT_EQ(kuphareket2::otooyna, 0);
}

TEST_F(ComputerDraw, WithEveryNumberExcludedThePickIsVoidAndNothingHangs) {
    load("2kisioyunekrani");
    onlyAllow({});
    auto before = T::dizi;
    // A draw that kept trying until it found a free number would never return from this call.
    mover.otomatikoyna();
    EXPECT_TRUE(mover.durum) << "the draw stays open";
    EXPECT_EQ(T::dizi, before);
    EXPECT_EQ(T::dizi2sayi, 0);
    EXPECT_EQ(T::boolzaman, 1) << "the next frame tries again";
    EXPECT_EQ(kuphareket2::otooyna, 0);
    EXPECT_FALSE(kuphareket2::x);
}

TEST_F(ComputerDraw, DrawnBlockThatHasGoneIsAVoidPickAndStaysOnBothLists) {
    load("2kisioyunekrani");
    removeObjectNamed("Cube 6");
    frames(1);
    onlyAllow({7});
    // Kept before the call, because the draw moves karsilastirma on.
    int at = T::karsilastirma;
    mover.otomatikoyna();
    EXPECT_FALSE(kuphareket2::x);
    EXPECT_EQ(kuphareket2::otooyna, 0);
    EXPECT_EQ(T::boolzaman, 1);
    // The number is recorded before its block is looked up. The retry therefore can't pick the
    // missing block again.
    EXPECT_EQ(T::dizi2[0], 7);
    EXPECT_EQ(T::dizi[static_cast<std::size_t>(at)], 7);
}

TEST_F(ComputerDraw, WritesNearTheEndOfTheExclusionListWrapToItsStart) {
    load("2kisioyunekrani");
    onlyAllow({10});
    T::dizi.fill(0);
    // The 48 numbers other than 10, 11 and 12 fill indexes 50 to 97. With 11 and 12 at the start
    // of the list, 10 is the only number left, so the result is certain.
    for (int n = 1, i = 0; n <= 51; ++n)
        if (n != 10 && n != 11 && n != 12) T::dizi[static_cast<std::size_t>(50 + i++)] = n;
    T::dizi[0] = 11;
    T::dizi[1] = 12;
    T::karsilastirma = 98;
    T::dizi[98] = 1;
    mover.otomatikoyna();
    ASSERT_EQ(mover.sayi, 10);
    EXPECT_EQ(T::dizi[98], 10);
    EXPECT_EQ(T::dizi[99], 11);
    EXPECT_EQ(T::dizi[0], 12);
    // Three writes from 98 go to 98, 99 and 0, which leaves the index at 1.
    EXPECT_EQ(T::karsilastirma, 1);
}

TEST_F(ComputerDraw, AFullRecordListKeepsItsFirstHundredEntries) {
    load("2kisioyunekrani");
    onlyAllow({7});
    T::dizi2.fill(3);
    T::dizi2sayi = 100;
    mover.otomatikoyna();
    EXPECT_EQ(mover.sayi, 7);
    EXPECT_EQ(T::dizi2sayi, 100);
    // A 7 written over any entry would bring the count of threes down to 99.
    EXPECT_EQ(std::count(T::dizi2.begin(), T::dizi2.end(), 3), 100);
    EXPECT_EQ(kuphareket2::otooyna, 1) << "the computer still plays";
}

TEST_F(ComputerDraw, ARecordedFallAtTheEndOfTheListWrapsEveryWrite) {
    startMatch();
    T::karsilastirma = 99;
    dropOnGround("Cube 25", {4, 1, -4});
    ASSERT_TRUE(runUntil([] { return T::bloksayisi == 1; }, 3));
    EXPECT_EQ(T::dizi[99], 26);
    EXPECT_EQ(T::dizi[0], 25);
    EXPECT_EQ(T::dizi[1], 27);
    // The fall itself writes 26 at 99 and its floor's other two go to 0 and 1, so all three steps
    // of the index cross or follow the wrap.
    EXPECT_EQ(T::karsilastirma, 2);
}

TEST_F(ComputerDraw, ClosingTheSeventeenthFloorEndsTheCycleAtTheNextMoveCheck) {
    load("2kisioyunekrani");
    // With every number excluded, a draw can succeed only if the cycle check runs first and
    // replaces the list.
    onlyAllow({});
    // Sixteen floors closed by earlier records; the player's block closes the last one.
    T::kat.fill(1);
    T::dizi2sayi = 3;
    T::dizi2[0] = 4;
    T::dizi2[1] = 20;
    T::dizi2[2] = 20;
    mover.otomatikoyna();
    EXPECT_EQ(closedFloors(), 1) << "the cycle ended, then the computer's draw closed its floor";
    EXPECT_EQ(T::dizi[0], 4);
    EXPECT_EQ(T::dizi[1], 20);
    EXPECT_EQ(T::dizi[2], 20);
    EXPECT_TRUE(mover.sayi != 4 && mover.sayi != 20) << mover.sayi;
    // The three records were copied to indexes 0 to 2, so the draw lands at index 3 in both lists.
    EXPECT_EQ(T::dizi[3], mover.sayi);
    EXPECT_EQ(T::dizi2[3], mover.sayi);
}

}  // namespace
}  // namespace bt::testing

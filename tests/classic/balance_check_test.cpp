// The balance check: the tower's "denge" block entering the volume ends the game once
// with the result of whose turn it is, and counts towards the interstitial.
#include "classic_fixture.h"

#include "platform/settings.h"

namespace bt::testing {
namespace {

using BalanceCheck = ClassicTest;

// Inside the volume, clear of the tower, a little above the ground.
constexpr Vec3 fallen{5, 1.5f, 5};

// Each case plants the turn directly instead of playing up to it: sirakimde 0 must give the
// winning text and sound, 1 the losing ones, while dil picks Turkish (0) or English (1). The sound
// names do not follow the language, so four cases share two sounds.
TEST_F(BalanceCheck, FallingTowerShowsTheResultOfWhoseTurnItIs) {
    struct Case { int dil, sirakimde; const char* text; const char* sound; };
    for (Case c : {Case{0, 0, "Siz Kazandınız !", "kazandiniz"}, {0, 1, "Kaybettiniz !", "kaybettiniz"},
                   {1, 0, "You Win!", "kazandiniz"}, {1, 1, "Computer Win!", "kaybettiniz"}}) {
        // This state is class-wide and outlives a scene, so the end reached in one case has to be
        // cleared before the next scene loads. dil follows the reset and precedes the load, so the
        // scene opens in that language.
        T::oyunusifirla();
        T::dil = c.dil;
        load("2kisioyunekrani");
        frames(1);
        ASSERT_FALSE(isActive(find("SonucDialog"))) << c.text;
        // The trace runs on through all four cases, so only the difference counts: the third case
        // finds one "kazandiniz" already there and expects two.
        int plays = soundPlays(c.sound);
        T::sirakimde = c.sirakimde;
        dropOnGround("Cube 52", fallen);
        ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 1)) << c.text;
        EXPECT_TRUE(isActive(find("SonucDialog"))) << c.text;
        EXPECT_EQ(widgetText(find("scoretext")), c.text);
        EXPECT_EQ(widgetText(find("SonucYazisi")), c.text) << "the dialog's headline repeats the sign";
        // The dialog's "Play Again" is the only one left, and nothing behind it takes presses.
        for (const char* control : {"tekraroyna", "ilerihareket2", "gerihareket2", "butonsol", "butonsag", "zoomarti",
                                    "zoomeksi", "sesackapat"})
            EXPECT_FALSE(find(control)) << control << " still shows under the dialog: " << c.text;
        EXPECT_TRUE(find("SonucTekrar")) << c.text;
        EXPECT_EQ(soundPlays(c.sound), plays + 1) << c.text;
        EXPECT_EQ(T::kazandinizses, 1) << c.text;
        // The ending by a second block on the ground leaves the same -100 and untagged ground.
        EXPECT_EQ(T::ikiblokdusmekontrolu, -100) << c.text;
        EXPECT_EQ(tagOf(find("zemin")), "Untagged") << c.text;
        // One second lets the block settle. A recorded fall would have removed it and raised
        // bloksayisi.
        frames(60);
        EXPECT_TRUE(find("Cube 52")) << "on the untagged ground it is no fall: " << c.text;
        EXPECT_EQ(T::bloksayisi, 0) << c.text;
    }
    // The per-case check looks at one sound only. The sum would become 5 if a case also played the
    // other one.
    EXPECT_EQ(soundPlays("kazandiniz") + soundPlays("kaybettiniz"), 4);
}

// The drop is the same as Cube 52's in the other tests, so the block's identity is the only
// difference.
TEST_F(BalanceCheck, OrdinaryBlocksInTheVolumeChangeNothing) {
    startMatch();
    dropOnGround("Cube 25", fallen);
    frames(30);
    EXPECT_EQ(T::oyunbittidurumu, 0);
    EXPECT_FALSE(isActive(find("SonucDialog")));
    EXPECT_TRUE(traced("setting").empty());
}

TEST_F(BalanceCheck, EveryEntryCountsButOnlyTheFirstSounds) {
    // From 3, the first entry stores 4 and the second reaches 5, which is written back as 0.
    setSetting("ReklamAd", 3);
    startMatch();
    dropOnGround("Cube 52", fallen);
    ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 1));
    EXPECT_EQ(getSetting("ReklamAd"), 4);
    // Lifted out above the volume, it drops back in.
    dropOnGround("Cube 52", {5, 5, 5});
    // kazandinizses counts entries, not plays: it reaches 2 while the sound stays at one.
    ASSERT_TRUE(runUntil([] { return T::kazandinizses == 2; }, 2));
    EXPECT_EQ(soundPlays("kazandiniz"), 1);
    EXPECT_EQ(getSetting("ReklamAd"), 0) << "the fifth count is due an interstitial and restarts the counter";
    // The log carries the raised count before the restart, so it reads 5 where the setting already
    // holds 0.
    std::vector<std::string> logged;
    for (const auto& line : traced("log")) logged.push_back(field(line, "line"));
    EXPECT_EQ(logged, (std::vector<std::string>{"4", "5"}));
}

// The limit must also hold above five: a stored 5 is raised to 6, as the log line shows, and still
// requests the ad.
TEST_F(BalanceCheck, CountLeftAtFiveByAKillIsDueAtOnce) {
    setSetting("ReklamAd", 5);
    startMatch();
    dropOnGround("Cube 52", fallen);
    ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 1));
    EXPECT_EQ(getSetting("ReklamAd"), 0);
    EXPECT_EQ(traced("ad", {{"kind", "interstitial"}, {"op", "create"}}).size(), 1u);
    EXPECT_EQ(field(traced("log").back(), "line"), "6");
}

TEST_F(BalanceCheck, TheFifthGameEndRequestsAnInterstitialAndShowsItOnceLoaded) {
    setSetting("ReklamAd", 4);
    startMatch();
    dropOnGround("Cube 52", fallen);
    ASSERT_TRUE(runUntil([] { return T::oyunbittidurumu == 1; }, 1));
    // Reads the whole trace afresh on each call, so later calls show what has been added since.
    auto ops = [&] {
        std::vector<std::string> out;
        for (const auto& line : traced("ad")) out.push_back(field(line, "kind") + " " + field(line, "op") + " " + field(line, "unit"));
        return out;
    };
    const std::string unit = "studio-demo-account/0000000004";
    ASSERT_EQ(ops(), (std::vector<std::string>{"interstitial create " + unit, "interstitial load " + unit}));
    EXPECT_EQ(field(traced("ad")[1], "devices").substr(0, 9), "EMULATOR,");
    EXPECT_EQ(getSetting("ReklamAd"), 0);
    // Together the two waits place the show between 60 and 100 frames after the game's end, about
    // 1 to 1.7 seconds.
    frames(60);
    EXPECT_EQ(ops().size(), 2u) << "still loading";
    frames(40);
    ASSERT_EQ(ops().size(), 3u);
    EXPECT_EQ(ops().back(), "interstitial show " + unit);
    frames(60);
    EXPECT_EQ(ops().size(), 3u) << "shown once";
}

TEST_F(BalanceCheck, PushingOrdinaryBlocksNeverReachesTheVolume) {
    startMatch();
    for (const char* block : {"Cube 46", "Cube 40", "Cube 31"}) {
        ASSERT_TRUE(waitForPlayersTurn()) << block;
        ASSERT_TRUE(pushOut(block)) << block;
        // pushOut returns once the fall is recorded, which has already passed the turn to the
        // computer, so this waits for the computer's own fall or an early end.
        ASSERT_TRUE(runUntil([] { return T::sirakimde == 0 || T::oyunbittidurumu == 1; }, 15)) << block;
    }
    EXPECT_EQ(T::oyunbittidurumu, 0);
    EXPECT_GT(position(find("Cube 52")).y, 6.f) << "the tower's top stands";
}

}  // namespace
}  // namespace bt::testing

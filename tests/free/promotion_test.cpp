// The cross-promotion panel: its 12-step cycle kept in "Reklam", the log line of each
// creation, the close button and the store page its picture opens.
#include "scene_fixture.h"
#include "ads/reklam_script.h"
#include "platform/objects.h"
#include "platform/settings.h"
#include "scenes/overlays.h"
#include "tests/support/copies_at_once.h"

namespace bt::testing {
namespace {

class PromotionTest : public SceneTest {
protected:
    ObjectRef panel;
    void create() {
        load([this] {
            scenes::addPromotionPanel();
            panel = findObjectEvenInactive();
        });
        frames(1);
    }
    // Looked up by handle: the panel starts inactive, so it cannot be found by name.
    ObjectRef findObjectEvenInactive() {
        for (ObjectRef r : engine().world().order())
            if (object(r)->name == "Reklam") return r;
        return {};
    }
    bool shown() { return isActive(panel) && findObject("Reklam"); }
    Sprite picture() { return object(panel)->image->sprite; }
    // The panel's own log line of the last creation; the settings' notes on a value found
    // outside the cycle (one for each read of it) come in between.
    std::string lastCreationLogged() {
        auto logged = traced("log");
        for (auto line = logged.rbegin(); line != logged.rend(); ++line)
            if (!field(*line, "line").starts_with("settings: ")) return field(*line, "line");
        return "";
    }
};

// One creation: the setting before it, what it shows, and the setting and log line it leaves
// behind.
struct Row {
    int stored;
    bool shown;
    int game;  // which game when shown
    int storedAfter;
    std::string logged;
};

TEST_F(PromotionTest, TwelveCreationsFollowTheCycle) {
    const Row rows[] = {
        {0, false, 0, 1, "0"},  {1, true, 0, 2, "1"},   {2, false, 0, 3, "2"},  {3, true, 0, 4, "3"},
        {4, false, 0, 5, "4"},  {5, false, 0, 6, "5"},  {6, true, 0, 7, "6"},   {7, false, 0, 8, "7"},
        {8, true, 1, 9, "8"},   {9, false, 1, 10, "9"}, {10, false, 1, 11, "10"}, {11, true, 1, 0, "-1"},
    };
    ReklamScript::hangiReklam = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("stored " + std::to_string(row.stored));
        ASSERT_EQ(getSetting("Reklam"), row.stored);
        create();
        EXPECT_EQ(shown(), row.shown);
        EXPECT_EQ(ReklamScript::ReklamSayisi, row.stored);
        EXPECT_EQ(ReklamScript::hangiReklam, row.game) << "unchanged while nothing is due";
        if (row.shown) {
            EXPECT_EQ(picture(), row.game == 0 ? assets::library().promoFirst : assets::library().promoSecond);
        }
        EXPECT_EQ(getSetting("Reklam"), row.storedAfter);
        EXPECT_EQ(lastCreationLogged(), row.logged);
    }
    create();
    EXPECT_FALSE(shown()) << "the cycle starts again";
}

TEST_F(PromotionTest, StoredValuesOutsideTheCycleRejoinIt) {
    // -1 is left by a game ended inside the cycle's last step.
    const Row rows[] = {
        {-1, false, 0, 0, "-1"},
        {12, true, 1, 0, "-1"},
        {2147483647, true, 1, 0, "-1"},
        {-2147483647 - 1, false, 0, 0, "-1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("stored " + std::to_string(row.stored));
        setSetting("Reklam", row.stored);
        ReklamScript::hangiReklam = 0;
        create();
        EXPECT_EQ(shown(), row.shown);
        EXPECT_EQ(ReklamScript::hangiReklam, row.game);
        EXPECT_EQ(getSetting("Reklam"), row.storedAfter);
        EXPECT_EQ(lastCreationLogged(), row.logged);
    }
}

TEST_F(PromotionTest, CloseButtonHidesThePanel) {
    setSetting("Reklam", 1);
    create();
    ASSERT_TRUE(shown());
    pressWidget("ReklamExit");
    frames(1);
    releaseWidget("ReklamExit");
    frames(1);
    EXPECT_FALSE(shown());
}

TEST_F(PromotionTest, ThePictureOpensTheStorePageOfTheGameShown) {
    // Steps 1 and 8 are the first at which each game is due, so the two addresses arrive in the
    // order of the games.
    for (int stored : {1, 8}) {
        setSetting("Reklam", stored);
        create();
        pressWidget("Reklam");
        frames(1);
        releaseWidget("Reklam");
        frames(1);
    }
    auto urls = traced("url");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(field(urls[0], "url"), "https://store.example.com/apps/stacking-cups");
    EXPECT_EQ(field(urls[1], "url"), "https://store.example.com/apps/marble-run");
}

TEST(PromotionCycle, TwoCopiesCreatingTheirScenesAtOnceLoseNoStep) {
    int lost = 0;
    for (int round = 0; round < 40; ++round) {
        std::string stored = twoCopiesAtOnce(
            scratch("promotion-copies-" + std::to_string(round)),
            [](engine::Engine& game) { return game.loadNow(0) && game.loadNow(0); },
            [](engine::Engine& game) { game.scenes().add("panel", [] { scenes::addPromotionPanel(); }); });
        lost += stored.find("Reklam 4\n") == std::string::npos;
    }
    EXPECT_EQ(lost, 0) << "rounds in which a copy undid the other's step";
}

}  // namespace
}  // namespace bt::testing

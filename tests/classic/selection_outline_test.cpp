// The outline on the block the player's press chose, in all three modes: it follows
// each new choice, goes when the choice is dropped or the block is gone, and leaves the
// blocks' grey-on-press and white-on-release colours as they are.
#include "classic_fixture.h"
#include "ui/menu2_scripti.h"

namespace bt::testing {
namespace {

using SelectionOutline = ClassicTest;

constexpr Colour grey{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1};

struct Mode {
    const char* scene;
    const char* first;
    const char* second;
};

TEST_F(SelectionOutline, FollowsEachPressAndKeepsTheBlocksColours) {
    for (Mode m : {Mode{"1", "20", "31"}, {"2kisioyunekrani", "Cube 20", "Cube 31"}, {"freeoyunekrani", "Cube 20", "Cube 31"}}) {
        SCOPED_TRACE(m.scene);
        if (std::string(m.scene) == "2kisioyunekrani") {
            startMatch();
        } else {
            Menu2Scripti::IntScroll = 2;  // the bomb match's length, as its menu leaves it
            ASSERT_TRUE(engine().loadNow(std::string(m.scene) == "1" ? 1 : engine().scenes().index(m.scene)));
            frames(2);
        }
        EXPECT_FALSE(engine().frames().outlined) << "nothing is chosen when the scene opens";
        press(m.first);
        EXPECT_EQ(engine().frames().outlined, find(m.first));
        EXPECT_EQ(materialColourOf(m.first), grey);
        release(m.first);
        EXPECT_EQ(engine().frames().outlined, find(m.first)) << "the choice outlasts the press";
        EXPECT_EQ(materialColourOf(m.first), white);
        tap(m.second);
        EXPECT_EQ(engine().frames().outlined, find(m.second));
        EXPECT_EQ(materialColourOf(m.first), white);
        EXPECT_EQ(materialColourOf(m.second), white);
    }
}

TEST_F(SelectionOutline, GoesWhenTheChoiceIsDroppedOrTheBlockIsGone) {
    // The classic match's top floor cannot be chosen: pressing it drops the choice.
    startMatch();
    tap("Cube 20");
    tap("Cube 52");
    EXPECT_FALSE(engine().frames().outlined);

    // The computer's pick is its own: the player's outline does not pass to it.
    tap("Cube 20");
    ASSERT_TRUE(pushOut("Cube 20"));
    ASSERT_TRUE(waitForComputersPush());
    EXPECT_FALSE(engine().frames().outlined);

    // Free play: the pushed block is taken away and rebuilt; nothing stays outlined.
    ASSERT_TRUE(engine().loadNow(engine().scenes().index("freeoyunekrani")));
    frames(2);
    tap("Cube 25");
    pressWidget("ilerihareket");
    ASSERT_TRUE(runUntil([&] { return !find("Cube 25"); }, 4));
    releaseWidget("ilerihareket");
    EXPECT_FALSE(engine().frames().outlined);
}

}  // namespace
}  // namespace bt::testing

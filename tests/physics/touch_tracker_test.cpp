/*
 * Feeds TouchTracker one list of touching pairs per step and checks which pairs it reports as new,
 * including after gaps and after a body is forgotten.
 */
#include "engine/physics/touch_tracker.h"

#include <gtest/gtest.h>

namespace bt::phys {
namespace {

using Pairs = std::vector<TouchTracker::Pair>;

class TouchTrackerTest : public ::testing::Test {
protected:
    // Three steps without a touch end a pair; fewer are bridged.
    TouchTracker tracker{3};

    Pairs step(Pairs touching) {
        Pairs began;
        tracker.update(touching, began);
        return began;
    }
};

TEST_F(TouchTrackerTest, PairBeginsOnceInOrderEvenWhenListedTwice) {
    EXPECT_EQ(step({{2, 5}, {1, 3}, {2, 5}}), (Pairs{{1, 3}, {2, 5}}));
    EXPECT_EQ(step({{1, 3}, {2, 5}}), Pairs{});
}

TEST_F(TouchTrackerTest, ShortGapsDoNotBeginAgainButALongOneDoes) {
    step({{1, 2}});
    step({});
    step({});
    EXPECT_EQ(step({{1, 2}}), Pairs{}) << "two steps apart is a flicker";
    step({});
    step({});
    step({});
    EXPECT_EQ(step({{1, 2}}), (Pairs{{1, 2}})) << "three steps apart ends the pair";
}

TEST_F(TouchTrackerTest, ForgottenBodyBeginsAfresh) {
    step({{1, 2}, {3, 4}, {2, 7}});
    tracker.forget(2);
    // Forgetting body 2 drops the pairs that hold it on either side, while {3, 4} carries on and
    // is not reported.
    EXPECT_EQ(step({{1, 2}, {3, 4}, {2, 7}}), (Pairs{{1, 2}, {2, 7}}));
}

}  // namespace
}  // namespace bt::phys

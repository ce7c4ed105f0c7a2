#include "tests/physics/tower_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace bt::phys {
namespace {

using tower::frame;

class TowerTest : public ::testing::Test {
protected:
    PhysicsWorld world;
    // Must stay declared after world: members are initialised in order, and build fills a world
    // that has to exist already.
    tower::Tower blocks = tower::build(world);
};

TEST_F(TowerTest, StandsStillForTenMinutes) {
    for (int i = 0; i < 600 * 60; ++i) world.step(frame);
    EXPECT_LT(blocks.largestDrift(world), 0.01f);
    EXPECT_TRUE(world.allAsleep());
}

// While blocks are pushed the whole tower is awake, and an awake tower must not creep.
TEST_F(TowerTest, StandsStillForAMinuteKeptAwake) {
    const BodyId top = blocks.blocks.back();
    for (int i = 0; i < 60 * 60; ++i) {
        // Writes back the pose just read, so the call asks for no movement itself. The check after
        // the loop confirms that this is enough to keep the world from falling asleep.
        world.setPose(top, world.pose(top));
        world.step(frame);
    }
    EXPECT_FALSE(world.allAsleep());
    EXPECT_LT(blocks.largestDrift(world), 0.01f);
}

// Pushes turn the blocks around them, and a pushed tower must not creep either.
TEST_F(TowerTest, StandsStillForAMinuteOfPushesToAndFro) {
    const BodyId top = blocks.blocks.back();
    for (int i = 0; i < 60 * 60; ++i) {
        world.queueMove(top, {0.f, 0.f, i % 2 == 0 ? 0.002f : -0.002f});
        world.step(frame);
    }
    EXPECT_FALSE(world.allAsleep());
    EXPECT_LT(blocks.largestDrift(world, tower::blockIndex(tower::floors - 1, 2)), 0.01f);
}

TEST_F(TowerTest, RestingTowerIsLeftAloneUntilSomethingMoves) {
    ASSERT_TRUE(tower::settle(world));
    world.step(frame);
    // A sleeping world runs no internal steps at all, while the nudge below makes a single step
    // call run two.
    EXPECT_EQ(world.lastInternalSteps(), 0);
    EXPECT_TRUE(world.awakeBodies().empty());

    const BodyId top = blocks.blocks.back();
    world.queueMove(top, {0.f, 0.f, 0.001f});
    world.step(frame);
    EXPECT_EQ(world.lastInternalSteps(), 2);
    const auto awake = world.awakeBodies();
    // The awake list holds user values, not BodyIds. 53 has to stay the index of the last block,
    // or this no longer looks for the one that was nudged.
    EXPECT_NE(std::find(awake.begin(), awake.end(), tower::blockUser(53)), awake.end());
}

// A tower built at rest is never stepped, so it stays exactly where it was built.
TEST(TowerBuiltAtRest, CostsNothingUntilSomethingMoves) {
    PhysicsWorld world;
    tower::Tower blocks = tower::build(world, true);
    EXPECT_TRUE(world.allAsleep());
    for (int i = 0; i < 10 * 60; ++i) world.step(frame);
    EXPECT_EQ(world.lastInternalSteps(), 0);
    // Compared with exactly zero, not a tolerance: even one solver pass could leave a rounding
    // error behind.
    EXPECT_EQ(blocks.largestDrift(world), 0.f);

    world.queueMove(blocks.blocks.back(), {0.f, 0.f, 0.001f});
    world.step(frame);
    EXPECT_EQ(world.lastInternalSteps(), 2);
    EXPECT_FALSE(world.allAsleep());
}

// Floors 8 and 9 lie at right angles, so both world directions of a push are covered; the
// tower has either settled awake or been built at rest, and a push wakes it whole.
class PushedBlockTest : public ::testing::TestWithParam<std::tuple<int, bool>> {
protected:
    PhysicsWorld world;
    tower::Tower blocks = tower::build(world, std::get<1>(GetParam()));
};

TEST_P(PushedBlockTest, MiddleBlockSlidesOutOntoTheGroundAndTheTowerStands) {
    ASSERT_TRUE(tower::settle(world));
    const int pushed = tower::blockIndex(std::get<0>(GetParam()), 1);
    const BodyId id = blocks.blocks[pushed];
    // The block's own x axis turned into world space, so the same code pushes correctly on floors
    // laid either way.
    const glm::vec3 along = world.pose(id).rotation * glm::vec3(1.f, 0.f, 0.f);

    bool landed = false;
    for (int i = 0; i < 6 * 60 && !landed; ++i) {
        // A move per frame of speed times frame length, here 4 units a second.
        world.queueMove(id, along * (4.f * frame));
        world.step(frame);
        for (const ContactBegin& c : world.contactsBegun()) {
            // Either body of a contact may come first, so both sides are checked for the ground
            // and for the pushed block.
            const bool withGround = c.a == tower::groundUser || c.b == tower::groundUser;
            const bool withPushed = c.a == tower::blockUser(pushed) || c.b == tower::blockUser(pushed);
            if (withGround && withPushed) landed = true;
        }
        // The pushed index is passed along because that block has to travel much farther than 0.2.
        // Checking inside the loop stops at the first bad frame and names it.
        ASSERT_LT(blocks.largestDrift(world, pushed), 0.2f) << "frame " << i;
    }
    ASSERT_TRUE(landed);
    // Another 180 steps without a push, so a tower that gives way only after the block has landed
    // is caught too.
    for (int i = 0; i < 3 * 60; ++i) world.step(frame);
    EXPECT_LT(blocks.largestDrift(world, pushed), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(MiddleFloors, PushedBlockTest, ::testing::Combine(::testing::Values(8, 9), ::testing::Bool()));

// A push moves its block at the pushed speed however much of the tower rests on it:
// friction where it touched before must not hold it back.
TEST(PushSpeed, EveryFloorSlidesAtThePushedSpeed) {
    constexpr float seconds = 0.4f;  // the block is still half inside the tower
    for (float speed : {2.f, 4.f}) {
        for (int floor : {0, 2, 6, 8, 12, 17}) {
            SCOPED_TRACE(testing::Message() << speed << " units/s, floor " << floor);
            // A new world for each of the 12 pairs of speed and floor, so no tower has been
            // weakened by an earlier push.
            PhysicsWorld world;
            tower::Tower blocks = tower::build(world);
            ASSERT_TRUE(tower::settle(world));
            const BodyId id = blocks.blocks[tower::blockIndex(floor, 1)];
            const glm::vec3 along = world.pose(id).rotation * glm::vec3(1.f, 0.f, 0.f);
            const glm::vec3 start = world.pose(id).position;
            // Adding 0.5 rounds to the nearest whole step. With a frame of a sixtieth, 0.4 s is 24
            // steps; a quotient just under 24 would otherwise be cut to 23 and read about 4% slow,
            // outside the 2% allowed.
            for (int i = 0; i < static_cast<int>(seconds / tower::frame + 0.5f); ++i) {
                world.queueMove(id, along * (speed * tower::frame));
                world.step(tower::frame);
            }
            // Only the distance along the push counts; sinking or sideways slip does not add to
            // it.
            const float moved = glm::dot(world.pose(id).position - start, along);
            EXPECT_NEAR(moved / seconds, speed, 0.02f * speed);
        }
    }
}

TEST_F(TowerTest, ExplosionAtTheFootThrowsEveryBlockAway) {
    ASSERT_TRUE(tower::settle(world));
    const glm::vec3 centre{0.f, tower::tableTop, 0.f};
    const auto caught = world.bodiesInSphere(centre, 10.f);
    // Proves that the radius reaches all the blocks before the impulses are given with the same
    // centre and radius.
    ASSERT_EQ(caught.size(), blocks.blocks.size() + 2);  // and the table and ground

    for (BodyId id : blocks.blocks) world.explosionImpulse(id, 5.f, centre, 10.f, 0.f);
    world.explosionImpulse(blocks.table, 5.f, centre, 10.f, 0.f);
    for (int i = 0; i < 10; ++i) world.step(frame);

    // The table got the same impulse as the blocks, yet must not have moved by even a rounding
    // error.
    EXPECT_EQ(world.pose(blocks.table).position, glm::vec3(0.f, tower::tableTop - 0.5f, 0.f));
    float lowest = 1e9f;
    for (std::size_t i = 0; i < blocks.blocks.size(); ++i) {
        const glm::vec3 now = world.pose(blocks.blocks[i]).position;
        const glm::vec3 before = blocks.start[i].position;
        EXPECT_GT(glm::length(now - centre), glm::length(before - centre) + 0.05f) << "block " << i;
        lowest = std::min(lowest, now.y - before.y);
    }
    // The smallest rise is positive only if every block is now higher than where it was built.
    EXPECT_GT(lowest, 0.f);
}

// The same pushes and explosion in two worlds, stepped in turn, must give the same bits.
TEST(TowerDeterminism, SameScenarioGivesIdenticalPosesAndEvents) {
    struct Run {
        PhysicsWorld world;
        tower::Tower blocks = tower::build(world);
        std::vector<std::uint64_t> events;

        void playFrame(int i) {
            // Frames 0 to 89 push, 90 to 149 run free, and the blast at 150 leaves 90 frames to
            // compare, counting its own.
            if (i < 90) world.queueMove(blocks.blocks[tower::blockIndex(8, 1)], {4.f * frame, 0.f, 0.f});
            if (i == 150) {
                for (BodyId id : blocks.blocks) world.explosionImpulse(id, 5.f, {0.f, 1.f, 0.f}, 10.f, 0.5f);
            }
            world.step(frame);
            for (const ContactBegin& c : world.contactsBegun()) events.insert(events.end(), {c.a, c.b});
        }
        std::vector<Pose> poses() const {
            std::vector<Pose> all;
            for (BodyId id : blocks.blocks) all.push_back(world.pose(id));
            return all;
        }
    };
    Run first, second;
    for (int i = 0; i < 240; ++i) {
        first.playFrame(i);
        second.playFrame(i);
    }
    const auto a = first.poses();
    const auto b = second.poses();
    ASSERT_EQ(a.size(), b.size());
    // Compares raw bytes, so even 0 and -0 count as different, which == would let through.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)), 0);
    EXPECT_EQ(first.events, second.events);
    // Two empty lists would also be equal, so this makes sure the comparison above had something
    // to compare.
    EXPECT_FALSE(first.events.empty());
}

}  // namespace
}  // namespace bt::phys

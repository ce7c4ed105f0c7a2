// A floor left on one side block: the floors above tip off it and fall, and never fall
// asleep leaning on the way.
#include "tests/physics/tower_fixture.h"
#include "tests/support/one_side_left.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bt::phys {
namespace {

using tower::frame;

constexpr float pushSpeed = 2.f;  // units a second, as a player pushes

// Pushes a block along its length until it lands on the ground, and takes it away there.
void pushOut(PhysicsWorld& world, const tower::Tower& blocks, int block) {
    const BodyId id = blocks.blocks[block];
    const glm::vec3 along = world.pose(id).rotation * glm::vec3(1.f, 0.f, 0.f);
    for (int i = 0; i < 5 * 60; ++i) {
        world.queueMove(id, along * (pushSpeed * frame));
        world.step(frame);
        for (const ContactBegin& c : world.contactsBegun()) {
            if ((c.a == tower::groundUser || c.b == tower::groundUser) &&
                (c.a == tower::blockUser(block) || c.b == tower::blockUser(block))) {
                world.remove(id);
                return;
            }
        }
    }
    FAIL() << "block " << block << " never reached the ground";
}

// The largest tilt, in degrees, of the blocks above the floor.
float tiltAbove(const PhysicsWorld& world, const tower::Tower& blocks, int floor) {
    float largest = 0.f;
    for (int b = tower::blockIndex(floor + 1, 0); b < static_cast<int>(blocks.blocks.size()); ++b) {
        const glm::vec3 up = world.pose(blocks.blocks[b]).rotation * glm::vec3(0.f, 1.f, 0.f);
        largest = std::max(largest, glm::degrees(std::acos(std::clamp(up.y, -1.f, 1.f))));
    }
    return largest;
}

TEST(OneSideBlockLeft, FloorsAboveTipOffWithoutSleepingOnTheWay) {
    for (int floor = 1; floor <= testing::highestFloorThatTips; ++floor) {
        for (const testing::OneSideLeft& o : testing::oneSideLeftOrders) {
            SCOPED_TRACE(::testing::Message() << "floor " << floor << ": " << o.name);
            PhysicsWorld world;
            tower::Tower blocks = tower::build(world, true);
            pushOut(world, blocks, tower::blockIndex(floor, o.first));
            ASSERT_TRUE(tower::settle(world));
            pushOut(world, blocks, tower::blockIndex(floor, o.second));
            float tilt = 0.f, asleepAt = 0.f;
            for (int i = 0; i < 4 * 60 && tilt < 4.f && asleepAt == 0.f; ++i) {
                world.step(frame);
                tilt = tiltAbove(world, blocks, floor);
                if (tilt > 0.3f && world.allAsleep()) asleepAt = tilt;
            }
            EXPECT_EQ(asleepAt, 0.f) << "asleep leaning this many degrees";
            EXPECT_GE(tilt, 4.f) << "still standing after 4 s";
        }
    }
}

}  // namespace
}  // namespace bt::phys

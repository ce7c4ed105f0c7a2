/*
 * Checks the answers a PhysicsWorld gives between steps, and the two free functions for sphere
 * overlap and radial impulse, against values worked out by hand. The free functions run through
 * tables of cases with no world at all. The world tests share a fixture with a static ground whose
 * top is at y = 0, and let boxes settle with run() where rest matters. Several tests feed in NaN,
 * negative or zero values and ids of no body, and pin down what comes back.
 */
#include "engine/physics/physics_tuning.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/radial_impulse.h"
#include "engine/physics/sphere_box_overlap.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>

namespace bt::phys {
namespace {

constexpr float frame = 1.f / 60.f;
// Ordinary comparisons with NaN are false, so it can slip past a range check written as "reject if
// x <= 0"; the tests pass it wherever a bad number must be refused.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct SphereCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    bool touches;
};

// A 2 x 1 x 0.5 box turned 45 degrees about y, so its corners are not where an
// axis-aligned test would look for them.
TEST(SphereTouchesBox, FollowsTheTurnedBox) {
    // The turn carries the box's long axis to (s, 0, -s). A centre 1.5 along it is 0.5 past the
    // end at 1, so radius 0.51 touches and 0.49 does not. Merely meeting the surface counts as
    // touching, as the top face and zero radius cases show.
    const glm::quat turned = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0.f, 1.f, 0.f));
    const glm::vec3 half{1.f, 0.5f, 0.25f};
    const float s = std::sqrt(0.5f);
    const SphereCase cases[] = {
        {"inside", {0.f, 0.f, 0.f}, 0.01f, true},
        {"along the length, reaching the end", {1.5f * s, 0.f, -1.5f * s}, 0.51f, true},
        {"along the length, short of the end", {1.5f * s, 0.f, -1.5f * s}, 0.49f, false},
        {"in the unturned box's corner", {0.9f, 0.f, 0.45f}, 0.05f, false},
        {"over the top face", {0.f, 1.f, 0.f}, 0.5f, true},
        {"zero radius on the surface", {0.f, 0.5f, 0.f}, 0.f, true},
    };
    for (const SphereCase& c : cases) {
        EXPECT_EQ(sphereTouchesBox(c.centre, c.radius, {0.f, 0.f, 0.f}, turned, half), c.touches) << c.name;
    }
}

struct ImpulseCase {
    const char* name;
    glm::vec3 body;
    float radius;
    float upward;
    glm::vec3 expected;
};

// The strength is 5 * (1 - distance / radius): 4.5 at distance 1 of 10, nothing from the radius
// on. The upward modifier lowers the centre for the direction only. With 2, a body at x = 2 is
// pushed along (1, 1, 0), but the strength still comes from the true distance of 2, giving 4.
TEST(RadialImpulse, FallsOffLinearlyAndLiftsWithTheUpwardModifier) {
    const float s = std::sqrt(0.5f);
    const ImpulseCase cases[] = {
        {"close by", {1.f, 0.f, 0.f}, 10.f, 0.f, {4.5f, 0.f, 0.f}},
        {"half way", {0.f, 0.f, -5.f}, 10.f, 0.f, {0.f, 0.f, -2.5f}},
        {"at the radius", {10.f, 0.f, 0.f}, 10.f, 0.f, {0.f, 0.f, 0.f}},
        {"beyond the radius", {0.f, 11.f, 0.f}, 10.f, 0.f, {0.f, 0.f, 0.f}},
        {"lowered centre lifts", {2.f, 0.f, 0.f}, 10.f, 2.f, {4.f * s, 4.f * s, 0.f}},
        {"on the centre goes up", {0.f, 0.f, 0.f}, 10.f, 0.f, {0.f, 5.f, 0.f}},
        {"no radius", {1.f, 0.f, 0.f}, 0.f, 0.f, {0.f, 0.f, 0.f}},
        {"bad radius", {1.f, 0.f, 0.f}, nan, 0.f, {0.f, 0.f, 0.f}},
    };
    for (const ImpulseCase& c : cases) {
        const glm::vec3 got = radialImpulse(c.body, 5.f, {0.f, 0.f, 0.f}, c.radius, c.upward);
        // A NaN in the result fails this too, since its length is not less than anything.
        EXPECT_LT(glm::length(got - c.expected), 1e-5f) << c.name;
    }
}

class WorldQueriesTest : public ::testing::Test {
protected:
    PhysicsWorld world;
    // Initialised after world, which it is added to, and so first in id order in every test.
    BodyId ground = world.add({.kind = BodyKind::Static, .halfExtents = {20.f, 0.5f, 20.f},
                               .position = {0.f, -0.5f, 0.f}, .user = 100});

    BodyId box(glm::vec3 position, std::uint64_t user) {
        return world.add({.halfExtents = glm::vec3(0.5f), .position = position, .user = user});
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) world.step(frame);
    }
};

TEST_F(WorldQueriesTest, OverlapSphereListsEveryKindOnceInIdOrder) {
    // Its near face is exactly 2.5 from the sphere's centre, so only its removal keeps it off the
    // list.
    const BodyId gone = box({3.f, 0.5f, 0.f}, 3);
    world.add({.kind = BodyKind::Trigger, .halfExtents = glm::vec3(1.f), .position = {-2.f, 1.f, 0.f}, .user = 2});
    box({0.f, 0.5f, 0.f}, 1);
    box({9.f, 0.5f, 0.f}, 4);
    world.remove(gone);
    // The order is that of adding, not of the user numbers. No step has run, so the query sees
    // additions and removals at once.
    EXPECT_EQ(world.bodiesInSphere({0.f, 0.5f, 0.f}, 2.5f), (std::vector<std::uint64_t>{100, 2, 1}));
    EXPECT_TRUE(world.bodiesInSphere({0.f, 0.5f, 0.f}, -1.f).empty());
    EXPECT_TRUE(world.bodiesInSphere({nan, 0.f, 0.f}, 1.f).empty());
}

TEST_F(WorldQueriesTest, RaycastFindsTheNearestSolidColliderOnly) {
    world.add({.kind = BodyKind::Trigger, .halfExtents = glm::vec3(1.f), .position = {0.f, 3.f, 0.f}, .user = 2});
    box({0.f, 0.5f, 0.f}, 1);
    box({0.f, 1.5f, 0.f}, 3);
    // The ray crosses the trigger first, from y = 4 to 2, and passes through it to box 3, whose
    // top is at 2. A result of 0 means no hit, as for the ray of no length below.
    EXPECT_EQ(world.raycast({0.f, 10.f, 0.f}, {0.f, -10.f, 0.f}), 3u);
    EXPECT_EQ(world.raycast({0.f, 10.f, 5.f}, {0.f, -10.f, 5.f}), 100u);
    EXPECT_EQ(world.raycast({0.f, 10.f, 0.f}, {0.f, 4.5f, 0.f}), 0u) << "ends short of the boxes";
    EXPECT_EQ(world.raycast({0.f, 10.f, 0.f}, {0.f, 10.f, 0.f}), 0u);
}

TEST_F(WorldQueriesTest, ExplosionWakesAndThrowsOnlyDynamicBodiesInReach) {
    const BodyId near = box({2.f, 0.5f, 0.f}, 1);
    const BodyId far = box({-12.f, 0.5f, 0.f}, 2);
    run(3.f);
    ASSERT_TRUE(world.allAsleep());
    const glm::vec3 farAtRest = world.pose(far).position;
    // The far box lies outside the radius of 10. The ground is well within it, but is static and
    // must not move.
    for (BodyId id : {near, far, ground}) world.explosionImpulse(id, 5.f, {0.f, 0.f, 0.f}, 10.f, 1.f);
    EXPECT_FALSE(world.allAsleep());
    run(0.2f);
    EXPECT_GT(world.pose(near).position.x, 2.3f);
    EXPECT_GT(world.pose(near).position.y, 0.6f) << "the upward modifier lifts";
    EXPECT_EQ(world.pose(far).position, farAtRest);
    EXPECT_EQ(world.pose(ground).position, glm::vec3(0.f, -0.5f, 0.f));
}

TEST_F(WorldQueriesTest, QueuedMoveIsAppliedWholeOverTheNextStepThatSteps) {
    const BodyId id = box({0.f, 0.5f, 0.f}, 1);
    run(3.f);
    const float x = world.pose(id).position.x;
    world.queueMove(id, {0.5f, 0.f, 0.f});
    world.queueMove(id, {0.5f, 0.f, 0.f});
    // Half an internal step is too short to run one, so both queued moves wait. They add up to 1
    // unit, which the next call spends in full and the one after does not repeat.
    world.step(tuning::stepSeconds / 2.f);
    EXPECT_EQ(world.lastInternalSteps(), 0);
    EXPECT_EQ(world.pose(id).position.x, x) << "carried over";
    world.step(frame);
    EXPECT_NEAR(world.pose(id).position.x, x + 1.f, 1e-3f);
    world.step(frame);
    EXPECT_NEAR(world.pose(id).position.x, x + 1.f, 1e-3f) << "applied once";
}

TEST_F(WorldQueriesTest, InternalStepsKeepRealTimeUpToTheCap) {
    box({0.f, 5.f, 0.f}, 1);
    int steps = 0;
    for (int i = 0; i < 10; ++i) {
        world.step(0.1f);
        steps += world.lastInternalSteps();
    }
    // Ten calls of 0.1 s make one second, or 120 internal steps; the margin of one allows for
    // float rounding in the time carried between calls.
    EXPECT_NEAR(steps, 120, 1);
    world.step(1.f);
    EXPECT_EQ(world.lastInternalSteps(), tuning::maxStepsPerCall);
    for (float bad : {0.f, -1.f, nan}) {
        world.step(bad);
        EXPECT_EQ(world.lastInternalSteps(), 0) << bad;
    }
}

TEST_F(WorldQueriesTest, UnknownIdsAreHarmless) {
    const BodyId gone = box({0.f, 0.5f, 0.f}, 1);
    world.remove(gone);
    // An id never handed out, one already removed and one far beyond those in use. Every call
    // ignores them, and pose() answers with the origin.
    for (BodyId id : {BodyId{0}, gone, BodyId{999}}) {
        world.remove(id);
        world.setPose(id, {{1.f, 1.f, 1.f}, {1, 0, 0, 0}});
        world.queueMove(id, {1.f, 0.f, 0.f});
        world.explosionImpulse(id, 5.f, {0.f, 0.f, 0.f}, 10.f, 0.f);
        EXPECT_EQ(world.pose(id).position, glm::vec3(0.f));
    }
    world.step(frame);
    // The ground is 0.5 below this small sphere, so only a box brought back by one of the calls
    // above could appear.
    EXPECT_TRUE(world.bodiesInSphere({0.f, 0.5f, 0.f}, 0.1f).empty());
}

TEST_F(WorldQueriesTest, UnusableDescriptionsStillMakeASafeBody) {
    const BodyId id = world.add({.halfExtents = {nan, -1.f, 0.f},
                                 .position = {nan, 0.f, 0.f},
                                 .rotation = {0.f, 0.f, 0.f, 0.f},
                                 .mass = 0.f,
                                 .user = 1});
    // One NaN in the rotation turns down the whole pose, its usable position included. The body
    // stays at the origin, which also shows that the NaN position given to add() was replaced.
    world.setPose(id, {{0.f, 2.f, 0.f}, {nan, 0.f, 0.f, 1.f}});
    EXPECT_EQ(world.pose(id).position, glm::vec3(0.f)) << "a non-finite pose is ignored";
    // This rotation has length 2 but is finite, so the pose is taken and the rotation comes out at
    // unit length. The body then rests about 0.01 above the ground, which is the half height
    // standing in for the -1 it was given.
    world.setPose(id, {{0.f, 2.f, 0.f}, {2.f, 0.f, 0.f, 0.f}});
    run(2.f);
    const Pose pose = world.pose(id);
    EXPECT_NEAR(pose.position.y, 0.01f, 0.005f) << "falls and rests as a small box";
    EXPECT_NEAR(glm::length(pose.rotation), 1.f, 1e-5f);
}

}  // namespace
}  // namespace bt::phys

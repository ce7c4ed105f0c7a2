/*
 * Steps small scenes in a PhysicsWorld and checks which contact begins and trigger entries come
 * out, and that a sleeping body wakes when its support goes. The world keeps the events of its
 * latest step only, so run() copies them after each step into contacts and entries, which the
 * tests then count. Events name bodies by the user number given to add(), while a BodyId serves to
 * move, remove or ask after one.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace bt::phys {
namespace {

constexpr float frame = 1.f / 60.f;
constexpr std::uint64_t groundUser = 100;

// Accepts the pair either way round, so no test depends on which body a contact names first.
bool samePair(const ContactBegin& c, std::uint64_t a, std::uint64_t b) {
    return (c.a == a && c.b == b) || (c.a == b && c.b == a);
}

class EventsTest : public ::testing::Test {
protected:
    // Must stay above ground, whose initialiser calls add() on it: members are built in the order
    // they are declared. The ground's top face lies at y = 0, so a default box rests with its
    // centre at 0.5.
    PhysicsWorld world;
    BodyId ground = world.add({.kind = BodyKind::Static,
                               .halfExtents = {20.f, 0.5f, 20.f},
                               .position = {0.f, -0.5f, 0.f},
                               .user = groundUser});
    std::vector<ContactBegin> contacts;
    std::vector<TriggerEntry> entries;

    BodyId box(glm::vec3 position, std::uint64_t user, glm::vec3 halfExtents = glm::vec3(0.5f)) {
        return world.add({.halfExtents = halfExtents, .position = position, .user = user});
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            world.step(frame);
            contacts.insert(contacts.end(), world.contactsBegun().begin(), world.contactsBegun().end());
            entries.insert(entries.end(), world.triggerEntries().begin(), world.triggerEntries().end());
        }
    }
};

TEST_F(EventsTest, DroppedStackBeginsEachPairOnceThroughLandingAndRest) {
    box({0.f, 2.f, 0.f}, 1);
    box({0.1f, 3.5f, 0.f}, 2);
    run(6.f);
    // Two in all also rules out box 2 ever touching the ground; the counts below then show one
    // begin for each expected pair.
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(std::count_if(contacts.begin(), contacts.end(), [](auto& c) { return samePair(c, 1, groundUser); }), 1);
    EXPECT_EQ(std::count_if(contacts.begin(), contacts.end(), [](auto& c) { return samePair(c, 1, 2); }), 1);
    EXPECT_TRUE(world.allAsleep());
}

struct Drop {
    float height;
    glm::quat tilt;
};

// Heights and tilts at which a landing block pops off the ground for a moment.
TEST_F(EventsTest, LandingBlockBeginsOneContactWhateverItsBounce) {
    const Drop drops[] = {
        {0.f, glm::quat(1, 0, 0, 0)},
        {3.7f, glm::quat(1, 0, 0, 0)},
        {2.3f, glm::angleAxis(0.3f, glm::normalize(glm::vec3(1.f, 0.f, 1.f)))},
        {0.35f, glm::angleAxis(1.f, glm::normalize(glm::vec3(1.f, 2.f, 0.3f)))},
        {1.05f, glm::angleAxis(1.f, glm::normalize(glm::vec3(1.f, 2.f, 0.3f)))},
    };
    for (const Drop& drop : drops) {
        // A new world for each drop, so no block lands on an earlier one and begun counts this
        // landing alone.
        PhysicsWorld fresh;
        fresh.add({.kind = BodyKind::Static, .halfExtents = {20.f, 0.5f, 20.f}, .position = {0.f, -0.5f, 0.f}});
        fresh.add({.halfExtents = {0.915f, 0.15f, 0.3f}, .position = {0.f, 1.f + drop.height, 0.f},
                   .rotation = drop.tilt});
        std::size_t begun = 0;
        for (int i = 0; i < 600; ++i) {
            fresh.step(frame);
            begun += fresh.contactsBegun().size();
        }
        EXPECT_EQ(begun, 1u) << "dropped from " << drop.height;
    }
}

TEST_F(EventsTest, EventsHoldOnlyTheLastStep) {
    // The box starts with its underside on the ground, so its contact begins in the first step. In
    // the second it still touches, which is no new begin.
    box({0.f, 0.5f, 0.f}, 1);
    world.step(frame);
    ASSERT_EQ(world.contactsBegun().size(), 1u);
    world.step(frame);
    EXPECT_TRUE(world.contactsBegun().empty());
}

TEST_F(EventsTest, TriggerReportsEachBodyEnteringOnce) {
    // The trigger fills y = 0 to 2. Box 1 has 1.5 units to fall to its top and box 2 has 3.7,
    // which fixes the order of the entries; 0.2 units between them in x keep them from colliding.
    world.add({.kind = BodyKind::Trigger, .halfExtents = {2.f, 1.f, 2.f}, .position = {0.f, 1.f, 0.f}, .user = 50});
    const BodyId first = box({0.f, 4.f, 0.f}, 1);
    box({1.f, 6.f, 1.f}, 2, glm::vec3(0.3f));
    run(6.f);
    ASSERT_EQ(entries.size(), 2u);  // the ground under it is no entry
    EXPECT_EQ(entries[0].trigger, 50u);
    EXPECT_EQ(entries[0].other, 1u);
    EXPECT_EQ(entries[1].other, 2u);
    for (const ContactBegin& c : contacts) EXPECT_NE(c.a, 50u) << "a trigger never touches";
    EXPECT_NEAR(world.pose(first).position.y, 0.5f, 0.01f) << "bodies fall through a trigger";
}

TEST_F(EventsTest, TriggerIgnoresABodyOnlyItsBoundsReach) {
    // The slab's bounds start at x = 1.2 - 1.05 * 0.707 = 0.46, inside the trigger's edge at 0.5,
    // yet its near face passes about 0.94 from that corner.
    world.add({.kind = BodyKind::Trigger, .halfExtents = {0.5f, 0.5f, 0.5f}, .position = {0.f, 0.5f, 0.f}, .user = 50});
    // A thin slab turned 45 degrees: its bounds overlap the trigger's corner, it does not.
    world.add({.halfExtents = {1.f, 0.25f, 0.05f},
               .position = {1.2f, 0.25f, 1.2f},
               .rotation = glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0.f, 1.f, 0.f)),
               .user = 1});
    run(1.f);
    EXPECT_TRUE(entries.empty());
}

enum class TakeAway { Remove, PlaceElsewhere };

class SupportTest : public EventsTest, public ::testing::WithParamInterface<TakeAway> {};

// A sleeping block must not hang in the air when the block under it goes.
TEST_P(SupportTest, TakingAwayTheSupportWakesWhatRestsOnIt) {
    const BodyId lower = box({0.f, 0.5f, 0.f}, 1);
    const BodyId upper = box({0.f, 1.5f, 0.f}, 2);
    run(4.f);
    // The upper block has to be asleep here, or it would fall anyway and prove nothing about
    // waking. Left sleeping, it would stay at y = 1.5.
    ASSERT_TRUE(world.allAsleep());

    switch (GetParam()) {
    case TakeAway::Remove: world.remove(lower); break;
    case TakeAway::PlaceElsewhere: world.setPose(lower, {{5.f, 0.5f, 0.f}, {1, 0, 0, 0}}); break;
    }
    run(1.5f);
    EXPECT_NEAR(world.pose(upper).position.y, 0.5f, 0.01f);
}

// TakingAwayTheSupport runs once for each value listed here, so a new way needs an entry here and
// a case in the switch.
INSTANTIATE_TEST_SUITE_P(Ways, SupportTest,
                         ::testing::Values(TakeAway::Remove, TakeAway::PlaceElsewhere));

}  // namespace
}  // namespace bt::phys

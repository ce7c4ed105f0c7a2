// A push carries a body while it touches something, at the pushed speed; a body that has
// left everything behind is no longer carried: it flies on at the push's speed and falls.
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

namespace bt::phys {
namespace {

constexpr float frame = 1.f / 60.f;
constexpr float speed = 2.f;  // units a second, as a hold button pushes

struct Ledge {
    PhysicsWorld world;
    BodyId block = 0;
    // A block lying on a static ledge that ends at x = 1.
    explicit Ledge(float blockX, float blockY = 0.25f) {
        world.add({BodyKind::Static, {1.f, 0.5f, 1.f}, {0.f, -0.5f, 0.f}});
        block = world.add({BodyKind::Dynamic, {0.25f, 0.25f, 0.25f}, {blockX, blockY, 0.f}});
    }
    void pushFor(float seconds) {
        for (float t = 0; t < seconds; t += frame) {
            world.queueMove(block, {speed * frame, 0.f, 0.f});
            world.step(frame);
        }
    }
    glm::vec3 at() const { return world.pose(block).position; }
};

TEST(Pushes, CarryABodyAtThePushedSpeedWhileItTouches) {
    Ledge ledge(-0.5f);
    ledge.world.step(frame);
    float before = ledge.at().x;
    ledge.pushFor(0.5f);
    EXPECT_NEAR(ledge.at().x - before, speed * 0.5f, 0.05f);
    EXPECT_NEAR(ledge.at().y, 0.25f, 0.02f) << "it slid along the ledge";
}

TEST(Pushes, LetABodyInTheAirFall) {
    Ledge ledge(0.f, 3.f);  // high above the ledge, touching nothing
    ledge.pushFor(0.5f);
    EXPECT_NEAR(ledge.at().x, 0.f, 1e-3f) << "nothing holds it, so no push carries it";
    EXPECT_LT(ledge.at().y, 3.f - 0.9f) << "it fell for half a second";
}

TEST(Pushes, PushedOffTheEdgeABodyFliesOnAndFalls) {
    Ledge ledge(0.5f);
    ledge.pushFor(1.2f);  // past the edge after about 0.4 s
    glm::vec3 p = ledge.at();
    EXPECT_LT(p.y, -1.f) << "it fell off the ledge";
    // Carried it would be 2.4 units out; let go at the edge at the push's speed, it keeps
    // that speed in the air.
    EXPECT_NEAR(p.x, 0.5f + speed * 1.2f, 0.25f);
}

}  // namespace
}  // namespace bt::phys

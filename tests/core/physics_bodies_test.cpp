// The physics bodies on their own: a body is in the physics world while its object is
// active (its parents too) and not removed, poses come back to the objects after each
// step, and a contact reaches the behaviours once, after the step.
#include "engine/core/bodies/physics_bodies.h"
#include "platform/behaviour_access.h"
#include "room_test.h"

#include <algorithm>
#include <vector>

namespace bt::testing {
namespace {

// Keeps every contact in arrival order, so a second delivery of the same one shows as a second
// entry.
struct Toucher : Behaviour {
    std::vector<ObjectRef> touched;
    void onContact(ObjectRef other) override { touched.push_back(other); }
};

class PhysicsBodiesTest : public RoomTest {
protected:
    // The parts are copied in after the object exists, so refresh is called for the bodies to take
    // up the new one before a query or step.
    ObjectRef box(const std::string& name, glm::vec3 at, content::Body kind, ObjectRef parent = {}) {
        engine::ObjectParts parts;
        parts.mesh = engine::MeshPart{};
        parts.body = engine::BodyPart{kind, 1.f, 0, false};
        parts.localPosition = at;
        ObjectRef r = object(name, parts, parent);
        bodies.refresh(r);
        return r;
    }
    // Looks with a small sphere at the position the world holds, so it is true only if the bodies
    // have this object at the same place.
    bool found(ObjectRef r) {
        auto in = bodies.inSphere(world.worldPosition(r), 0.1f);
        return std::find(in.begin(), in.end(), r) != in.end();
    }
    engine::PhysicsBodies bodies{world};
};

TEST_F(PhysicsBodiesTest, ABodyIsInTheWorldWhileItsObjectIsActiveAndNotRemoved) {
    ObjectRef holder = object("holder");
    ObjectRef block = box("block", {0, 5, 0}, content::Body::Static, holder);
    EXPECT_TRUE(found(block));
    world.get(holder)->activeSelf = false;
    // The flag is written directly, so refresh must be called by hand. It is given the parent, and
    // the child's body has to follow.
    bodies.refresh(holder);
    EXPECT_FALSE(found(block)) << "under an inactive parent";
    world.get(holder)->activeSelf = true;
    bodies.refresh(holder);
    EXPECT_TRUE(found(block));
    // Leaving comes before destroy, while the reference still names a living object. The checks
    // after it use plain coordinates for the same reason.
    bodies.leave(block);
    world.destroy(block);
    EXPECT_TRUE(bodies.inSphere({0, 5, 0}, 1).empty());
    EXPECT_FALSE(bodies.firstHit({0, 10, 0}, {0, 0, 0})) << "nothing is hit where the removed block was";
}

TEST_F(PhysicsBodiesTest, PosesComeBackAfterTheStepAndAContactReachesTheBehaviourOnce) {
    ObjectRef ground = box("ground", {0, -0.5f, 0}, content::Body::Static);
    ObjectRef block = box("block", {0, 1, 0}, content::Body::Dynamic);
    auto owned = std::make_unique<Toucher>();
    // Ownership moves into the object below; this reference stays good only while the block lives.
    Toucher& toucher = *owned;
    BehaviourAccess::bind(toucher, block);
    world.get(block)->behaviours.push_back(std::move(owned));
    world.get(block)->created = true;

    bodies.step(1.f / 60);
    EXPECT_LT(world.worldPosition(block).y, 1.f) << "falling";
    for (int i = 0; i < 120; ++i) bodies.step(1.f / 60);
    // The ground's centre is at -0.5, so its top is at 0 and the block's centre rests half its
    // height above, at 0.5.
    EXPECT_NEAR(world.worldPosition(block).y, 0.5f, 0.02f) << "resting on the ground";
    // The block lies on the ground for many of the 121 steps, yet the lasting contact adds no
    // further entries.
    EXPECT_EQ(toucher.touched, std::vector<ObjectRef>{ground});
}

}  // namespace
}  // namespace bt::testing

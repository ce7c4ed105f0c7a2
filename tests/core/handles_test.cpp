/*
 * Pins down what an object handle means over time and what can be read through it. A removed
 * object stays readable until the frame ends, and afterwards its handle reads as none, even when a
 * new object takes over the slot. Further tests cover lookup by name, tag and behaviour type, and
 * how world and local placement follow a parent. The last one checks the rotation maths these
 * placements rest on, without an engine.
 */
#include "tests/support/engine_test.h"
#include "platform/objects.h"
#include "platform/transforms.h"

#include <cmath>
#include <numbers>

namespace bt::testing {
namespace {

using namespace content;

TEST_F(EngineTest, RemovedObjectReadsAsNoneAfterTheFrame) {
    ObjectRef box;
    load([&] { box = createObject("box"); });
    removeObject(box);
    EXPECT_TRUE(box) << "removal waits for the end of the frame";
    EXPECT_EQ(findObject("box"), box);
    frames(1);
    EXPECT_FALSE(box);
    EXPECT_FALSE(findObject("box"));
    EXPECT_EQ(objectName(box), "");
    // Reading through a dead handle gives the zero vector and the name read gives an empty string,
    // so callers get plain values back.
    EXPECT_EQ(position(box), Vec3{});
    setPosition(box, {1, 2, 3});  // harmless on none
    moveAlongOwnAxes(box, {1, 0, 0});
}

TEST_F(EngineTest, HandleFromAnEarlierSceneNeverMatchesANewObject) {
    ObjectRef old;
    load([&] { old = createObject("block"); });
    ObjectRef fresh;
    load([&] { fresh = createObject("block"); });
    EXPECT_EQ(old.slot, fresh.slot) << "the slot is reused";
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    // Slot and name are the same, so comparing slots alone would take the old handle for the new
    // object.
    EXPECT_NE(old, fresh);
}

TEST_F(EngineTest, FindSeesOnlyActiveObjectsAndTemplatesAreHidden) {
    ObjectRef parent, child, templ;
    load([&] {
        parent = createObject("parent");
        child = createObject("child", parent);
        setObjectTag(child, "denge");
        templ = createObject("template");
        // A template keeps its name but can't be found by it. The copy spawned below bears the
        // same name, which is why the later search returns the copy.
        makeTemplate(templ);
    });
    EXPECT_EQ(findWithTag("denge"), child);
    setActive(parent, false);
    // The child is hidden from lookup by its parent, although its own flag still says active.
    EXPECT_FALSE(findObject("child"));
    EXPECT_FALSE(findWithTag("denge"));
    EXPECT_TRUE(isActive(child)) << "its own flag is unchanged";
    EXPECT_FALSE(findObject("template"));
    ObjectRef copy = spawnCopy(templ, {1, 2, 3}, quatFromEuler({0, 90, 0}));
    EXPECT_EQ(findObject("template"), copy);
    EXPECT_NEAR(position(copy).y, 2.f, 1e-6f);
}

TEST_F(EngineTest, FindTakesTheFirstLiveActiveObjectOfAName) {
    ObjectRef first, second, other;
    load([&] {
        first = createObject("sign");
        second = createObject("sign");
        other = createObject("board");
    });
    EXPECT_EQ(findObject("sign"), first) << "the earlier of two with one name";
    setActive(first, false);
    EXPECT_EQ(findObject("sign"), second);
    // Switched on again first, so that the next change of result is due to the removal and not to
    // the inactive flag.
    setActive(first, true);
    removeObject(first);
    frames(1);
    EXPECT_EQ(findObject("sign"), second);
    removeObject(second);
    frames(1);
    EXPECT_FALSE(findObject("sign"));
    ObjectRef reused = createObject("sign");
    EXPECT_EQ(findObject("sign"), reused) << "a name freed by removal is found again on a new object";
    EXPECT_EQ(findObject("board"), other);
}

TEST_F(EngineTest, WorldAndLocalTransformsFollowTheParent) {
    ObjectRef parent, child;
    load([&] {
        parent = createObject("parent", {}, {10, 0, 0}, quatFromEuler({0, 90, 0}));
        child = createObject("child", parent, {0, 0, 1});
    });
    // The turn carries the child's offset (0, 0, 1) to (1, 0, 0), and the parent stands at x = 10,
    // so the child is at 11.
    Vec3 p = position(child);
    EXPECT_NEAR(p.x, 11.f, 1e-5f) << "the parent's quarter turn carries local +z to world +x";
    EXPECT_NEAR(p.z, 0.f, 1e-5f);
    // The child has no rotation of its own, so its z axis is the parent's, which points along
    // world x: 11 becomes 12.
    moveAlongOwnAxes(child, {0, 0, 1});
    EXPECT_NEAR(position(child).x, 12.f, 1e-5f);
    setPosition(child, {10, 5, 0});
    // World (10, 5, 0) less the parent's position is (0, 5, 0), and a turn about y leaves the
    // height as it is.
    EXPECT_NEAR(localPosition(child).y, 5.f, 1e-5f);
}

TEST_F(EngineTest, PlacingABodyAfterAPushInTheSameFrameMovesItOnce) {
    ObjectRef box;
    load([&] {
        box = createObject("box", {}, {0, 5, 0});
        content::addMesh(box, content::Shape::Box, colours::white);
        content::addBody(box, content::Body::Dynamic);
    });
    moveAlongOwnAxes(box, {1, 0, 0});
    // Turning the body must keep the pending move: x would be 0 if the move were lost and 2 if it
    // were applied twice. Only x is checked, as a dynamic body may fall meanwhile.
    setRotation(box, quatFromEuler({0, 90, 0}));
    frames(1);
    EXPECT_NEAR(position(box).x, 1.f, 1e-3f);
}

struct Marker : Behaviour {
    int value = 0;
};
struct Other : Behaviour {};

TEST_F(EngineTest, BehaviourOfFindsTheAttachedBehaviourByType) {
    ObjectRef a, b;
    load([&] {
        a = createObject("a");
        // Attached before Marker, so the lookup has to go past a behaviour of another type instead
        // of returning the first one.
        addBehaviour<Other>(a);
        addBehaviour<Marker>(a).value = 7;
        b = createObject("b");
    });
    ASSERT_NE(behaviourOf<Marker>(a), nullptr);
    EXPECT_EQ(behaviourOf<Marker>(a)->value, 7);
    EXPECT_EQ(behaviourOf<Marker>(b), nullptr);
    removeObject(a);
    frames(1);
    EXPECT_EQ(behaviourOf<Marker>(a), nullptr) << "a removed object carries nothing";
}

// The heading of +z turned by the rotation, in degrees about y.
float yaw(Quat q) {
    // The arguments are x, then z, so the heading is 0 along +z and 90 along +x.
    Vec3 f = rotateVector(q, {0, 0, 1});
    return std::atan2(f.x, f.z) * 180.f / std::numbers::pi_v<float>;
}

TEST(TransformMath, EulerOrderAndLookRotation) {
    // z first, then x, then y (yaw last): a roll leaves +z where the yaw puts it, a pitch tips it.
    Vec3 f = rotateVector(quatFromEuler({0, 90, 45}), {0, 0, 1});
    EXPECT_NEAR(f.x, 1.f, 1e-5f);
    f = rotateVector(quatFromEuler({30, 90, 0}), {0, 0, 1});
    // The pitch of 30 degrees takes +z to (0, -0.5, 0.866), and the yaw of 90 then carries the z
    // part to x, giving (0.866, -0.5, 0).
    EXPECT_NEAR(f.y, -0.5f, 1e-5f);
    EXPECT_NEAR(f.x, std::sqrt(3.f) / 2, 1e-5f);
    Quat q = rotationLookingAlong({1, 0, 0}, {0, 1, 0}, {});
    f = rotateVector(q, {0, 0, 1});
    EXPECT_NEAR(f.x, 1.f, 1e-5f);
    Vec3 up = rotateVector(q, {0, 1, 0});
    EXPECT_NEAR(up.y, 1.f, 1e-5f);
    Quat keep = quatFromEuler({0, 33, 0});
    // A zero vector has no heading, so the third argument is the answer in that case.
    EXPECT_EQ(rotationLookingAlong({0, 0, 0}, {0, 1, 0}, keep), keep) << "a zero direction keeps the rotation";
    Quat half = slerp({}, quatFromEuler({0, 90, 0}), 0.5f);
    EXPECT_NEAR(yaw(half), 45.f, 1e-3f);
    // Without the clamp, a fraction of 7 would turn 7 * 33 = 231 degrees, which yaw would report
    // as -129.
    EXPECT_NEAR(yaw(slerp({}, keep, 7.f)), 33.f, 1e-3f) << "the fraction is clamped";
}

}  // namespace
}  // namespace bt::testing

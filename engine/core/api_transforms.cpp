// Transforms as the game sees them: world and local poses, moves along an object's own
// axes, and the rotation arithmetic behaviours use.
#include "engine/core/context.h"
#include "engine/core/glm_convert.h"
#include "engine/core/physics_bodies.h"
#include "platform/transforms.h"

#include <algorithm>

namespace bt {

using engine::fromGlm;
using engine::here;
using engine::toGlm;

namespace {
engine::World* world() { return here().world; }
// A body follows its object's new pose.
void bodyFollows(ObjectRef object) {
    // Called after the object's pose is written, because the body takes its pose from the object.
    if (here().bodies) here().bodies->syncFromObject(object);
}
}  // namespace

// Without a world the answer is the default value, as for the rotation below.
Vec3 position(ObjectRef object) { return world() ? fromGlm(world()->worldPosition(object)) : Vec3{}; }
Quat rotation(ObjectRef object) { return world() ? fromGlm(world()->worldRotation(object)) : Quat{}; }

void setPosition(ObjectRef object, Vec3 p) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldPosition(object, toGlm(p));
    bodyFollows(object);
}

void setRotation(ObjectRef object, Quat q) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldRotation(object, toGlm(q));
    bodyFollows(object);
}

Vec3 localPosition(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? fromGlm(o->localPosition) : Vec3{};
}

// Written straight to the object, relative to its parent, where setPosition goes through the
// world's conversion.
void setLocalPosition(ObjectRef object, Vec3 p) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localPosition = toGlm(p);
    bodyFollows(object);
}

void moveAlongOwnAxes(ObjectRef object, Vec3 delta) {
    if (!world() || !world()->get(object)) return;
    // The world rotation includes the parents' turns. After a quarter turn about y, a delta of (0,
    // 0, 1) moves the object along (1, 0, 0).
    glm::vec3 worldDelta = world()->worldRotation(object) * toGlm(delta);
    world()->setWorldPosition(object, world()->worldPosition(object) + worldDelta);
    // The body is given the displacement through push, where the other setters make it take over
    // the whole pose.
    if (here().bodies) here().bodies->push(object, worldDelta);
}

void turnAboutOwnAxes(ObjectRef object, Vec3 eulerDegrees) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's. Normalizing keeps rounding errors from building up over many small turns.
    o->localRotation = glm::normalize(o->localRotation * toGlm(quatFromEuler(eulerDegrees)));
    bodyFollows(object);
}

// The rightmost factor acts first: z, then x, then y. With (90, 90, 0), the vector (0, 0, 1)
// becomes (0, -1, 0); turning about y first would give (1, 0, 0).
Quat quatFromEuler(Vec3 d) {
    glm::quat y = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    return fromGlm(y * x * z);
}

Quat quatMultiply(Quat a, Quat b) { return fromGlm(toGlm(a) * toGlm(b)); }
Vec3 rotateVector(Quat r, Vec3 v) { return fromGlm(toGlm(r) * toGlm(v)); }

Quat rotationLookingAlong(Vec3 forward, Vec3 up, Quat current) {
    glm::vec3 f = toGlm(forward);
    // A forward of almost no length has no direction and normalizing it would divide by zero, so
    // the current rotation is kept.
    if (glm::length(f) < 1e-6f) return current;
    f = glm::normalize(f);
    glm::vec3 right = glm::cross(toGlm(up), f);
    // Up parallel to forward gives no right axis, so z stands in for up. If forward lies along z
    // as well, the next line takes the x axis.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 u = glm::cross(f, right);
    // The columns are the images of x, y and z, so the object's z axis ends up pointing along
    // forward.
    return fromGlm(glm::normalize(glm::quat_cast(glm::mat3(right, u, f))));
}

// Limiting t stops at the ends: 1.3 gives the same as 1.
Quat slerp(Quat from, Quat to, float t) { return fromGlm(glm::slerp(toGlm(from), toGlm(to), std::clamp(t, 0.f, 1.f))); }

}  // namespace bt

// Transforms as the game sees them: world and local poses, moves along an object's own
// axes, and the rotation arithmetic behaviours use.
#include "engine/core/glm_convert.h"
#include "engine/core/running_engine.h"
#include "platform/transforms.h"

#include <algorithm>
#include <cmath>

namespace bt {

using engine::Engine;
using engine::fromGlm;
using engine::toGlm;

namespace {
// Reads and changes object poses in the running engine's world, converting between the game's
// vector types and glm at the border. Setters look the object up first, so an unknown handle
// changes nothing, then write the pose and tell the physics bodies, which would otherwise keep the
// old one. Getters give a default value when there is no world. The rotation arithmetic further
// down needs no engine.
engine::World* world() { return Engine::running() ? &Engine::current().world() : nullptr; }
}  // namespace

Vec3 position(ObjectRef object) { return world() ? fromGlm(world()->worldPosition(object)) : Vec3{}; }
Quat rotation(ObjectRef object) { return world() ? fromGlm(world()->worldRotation(object)) : Quat{}; }

void setPosition(ObjectRef object, Vec3 p) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldPosition(object, toGlm(p));
    Engine::current().bodies().syncFromObject(object);
}

void setRotation(ObjectRef object, Quat q) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldRotation(object, toGlm(q));
    Engine::current().bodies().syncFromObject(object);
}

Vec3 localPosition(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? fromGlm(o->localPosition) : Vec3{};
}

void setLocalPosition(ObjectRef object, Vec3 p) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localPosition = toGlm(p);
    Engine::current().bodies().syncFromObject(object);
}

Quat localRotation(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? fromGlm(o->localRotation) : Quat{};
}

void setLocalRotation(ObjectRef object, Quat q) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localRotation = toGlm(q);
    Engine::current().bodies().syncFromObject(object);
}

void moveAlongOwnAxes(ObjectRef object, Vec3 delta) {
    if (!world() || !world()->get(object)) return;
    // The object's rotation carries the delta into world axes: turned 90 degrees about y, an
    // object moving by (0, 0, 1) goes (1, 0, 0) in the world.
    glm::vec3 worldDelta = world()->worldRotation(object) * toGlm(delta);
    world()->setWorldPosition(object, world()->worldPosition(object) + worldDelta);
    // The body is given the step rather than synced to the pose, unlike in the setters.
    Engine::current().bodies().push(object, worldDelta);
}

void turnAboutOwnAxes(ObjectRef object, Vec3 eulerDegrees) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // its parent's. Normalizing keeps rounding errors from building up over repeated turns.
    o->localRotation = glm::normalize(o->localRotation * toGlm(quatFromEuler(eulerDegrees)));
    Engine::current().bodies().syncFromObject(object);
}

Quat quatFromEuler(Vec3 d) {
    glm::quat y = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    // Applied to a vector, this turns about z first, then x, then y. eulerFromQuat takes apart
    // this same order, so the two must change together.
    return fromGlm(y * x * z);
}

Vec3 eulerFromQuat(Quat q) {
    glm::mat3 m = glm::mat3_cast(toGlm(q));  // m[column][row]
    auto at = [&](int row, int col) { return m[col][row]; };
    // In the y * x * z order this element is minus the sine of x. Rounding can push it just past
    // 1, where asin would give NaN, hence the clamp.
    float x = std::asin(std::clamp(-at(1, 2), -1.f, 1.f));
    float y, z;
    // Beyond about 89.2 degrees of x, the elements used here approach zero and y and z turn about
    // nearly the same axis. The other branch puts the whole turn into y: (90, 30, 10) comes back
    // as about (90, 20, 0).
    if (std::fabs(at(1, 2)) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    // Negative angles move up by a full turn, so an x of -30 is returned as 330.
    auto deg = [](float r) { float d = glm::degrees(r); return d < 0 ? d + 360.f : d; };
    return {deg(x), deg(y), deg(z)};
}

Quat quatMultiply(Quat a, Quat b) { return fromGlm(toGlm(a) * toGlm(b)); }
Vec3 rotateVector(Quat r, Vec3 v) { return fromGlm(toGlm(r) * toGlm(v)); }

Quat rotationLookingAlong(Vec3 forward, Vec3 up, Quat current) {
    glm::vec3 f = toGlm(forward);
    // A forward of almost no length has no direction to normalize, so the current rotation is
    // kept.
    if (glm::length(f) < 1e-6f) return current;
    f = glm::normalize(f);
    glm::vec3 right = glm::cross(toGlm(up), f);
    // With up parallel to forward the cross product vanishes, so the z axis stands in for up:
    // looking along (0, 1, 0) gives a right of (-1, 0, 0). If forward lies along z as well, the
    // next line settles on the x axis.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 u = glm::cross(f, right);
    // The columns are where the x, y and z axes end up, so it is an object's +z that looks along
    // forward.
    return fromGlm(glm::normalize(glm::quat_cast(glm::mat3(right, u, f))));
}

Quat slerp(Quat from, Quat to, float t) { return fromGlm(glm::slerp(toGlm(from), toGlm(to), std::clamp(t, 0.f, 1.f))); }

}  // namespace bt

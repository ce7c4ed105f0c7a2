/*
 * Mirrors scene objects into a physics world and carries results back. An object's body id links
 * the two sides, with 0 meaning that it is not in physics, and each body carries its object's
 * reference packed into one integer for the way back. Poses set by the game go to the world first
 * and are then copied to the bodies, while step() writes simulated poses to the world and
 * afterwards tells behaviours about contacts. The functions in namespace bt are the game's entry
 * points and act on whatever world and bodies the current context holds.
 */
#include "engine/core/bodies/physics_bodies.h"

#include "engine/core/world/behaviour_loop.h"
#include "engine/core/context/context.h"
#include "engine/core/world/glm_convert.h"
#include "engine/physics/physics_world.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/transforms.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bt::engine {

namespace {
// The absolute value keeps extents positive under a mirrored scale: (2, -4, 1) gives (1, 2, 0.5).
// A plane gets a thin slab, 0.01 either side, whatever its y scale.
glm::vec3 colliderHalfExtents(const Object& o, glm::vec3 worldScale) {
    glm::vec3 half = 0.5f * glm::abs(worldScale);
    if (o.mesh && o.mesh->shape == content::Shape::Plane) half.y = 0.01f;
    return half;
}
// The slot goes in the high 32 bits and the generation in the low 32, so slot 3, generation 2
// becomes 0x300000002. objectOf() unpacks the same layout, and the two must change together.
std::uint64_t userOf(ObjectRef ref) { return (std::uint64_t(ref.slot) << 32) | ref.generation; }
}  // namespace

PhysicsBodies::PhysicsBodies(World& world) : world_(world), physics_(std::make_unique<phys::PhysicsWorld>()) {}

PhysicsBodies::~PhysicsBodies() = default;

void PhysicsBodies::reset() { physics_ = std::make_unique<phys::PhysicsWorld>(); }

ObjectRef PhysicsBodies::objectOf(std::uint64_t user) const {
    ObjectRef r{static_cast<std::uint32_t>(user >> 32), static_cast<std::uint32_t>(user & 0xffffffffu)};
    return world_.get(r) ? r : ObjectRef{};
}

// A nonzero id means the body is already in physics, so repeated refreshes add it once. The size
// is read here and syncFromObject() passes on just position and rotation, so a later change of
// scale waits until the body leaves and enters again.
void PhysicsBodies::enter(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->body || o->body->id != 0) return;
    phys::BodyDesc d;
    switch (o->body->kind) {
        case content::Body::Dynamic: d.kind = phys::BodyKind::Dynamic; break;
        case content::Body::Static: d.kind = phys::BodyKind::Static; break;
        case content::Body::Trigger: d.kind = phys::BodyKind::Trigger; break;
    }
    d.halfExtents = colliderHalfExtents(*o, world_.worldScale(ref));
    d.position = world_.worldPosition(ref);
    d.rotation = world_.worldRotation(ref);
    d.mass = o->body->mass;
    d.asleep = o->body->startsAtRest;
    d.user = userOf(ref);
    o->body->id = physics_->add(d);
}

void PhysicsBodies::leave(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->body || o->body->id == 0) return;
    physics_->remove(o->body->id);
    // Clearing the id lets enter() add the body again and makes the other methods skip it
    // meanwhile.
    o->body->id = 0;
}

// Walks the whole subtree, even below an object without a body, since activity in the scene can
// change for children along with their parent.
void PhysicsBodies::refresh(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o) return;
    if (o->body) {
        if (world_.activeInScene(ref) && !o->removing) enter(ref);
        else leave(ref);
    }
    // Iterates over a copy, so the loop does not depend on the object's own list staying unchanged
    // during the recursion.
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) refresh(child);
}

void PhysicsBodies::syncFromObject(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o) return;
    // Children are visited too, because moving a parent moves their world poses although their
    // local ones stay the same.
    if (o->body && o->body->id) physics_->setPose(o->body->id, {world_.worldPosition(ref), world_.worldRotation(ref)});
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) syncFromObject(child);
}

void PhysicsBodies::push(ObjectRef ref, glm::vec3 worldDelta) {
    Object* o = world_.get(ref);
    if (!o) return;
    if (o->body && o->body->id && o->body->kind == content::Body::Dynamic) physics_->queueMove(o->body->id, worldDelta);
    else syncFromObject(ref);
}

ObjectRef PhysicsBodies::firstHit(glm::vec3 from, glm::vec3 to) const { return objectOf(physics_->raycast(from, to)); }

std::vector<ObjectRef> PhysicsBodies::inSphere(glm::vec3 centre, float radius) const {
    std::vector<ObjectRef> found;
    for (std::uint64_t user : physics_->bodiesInSphere(centre, radius)) {
        ObjectRef r = objectOf(user);
        // objectOf() gives an empty reference for an object that is gone, and such hits are
        // dropped here.
        if (world_.get(r)) found.push_back(r);
    }
    return found;
}

void PhysicsBodies::explode(ObjectRef ref, float strength, glm::vec3 centre, float radius, float upward) {
    const Object* o = world_.get(ref);
    if (!o || !o->body || !o->body->id) return;
    physics_->explosionImpulse(o->body->id, strength, centre, radius, upward);
}

void PhysicsBodies::step(float seconds) {
    auto start = std::chrono::steady_clock::now();
    physics_->step(seconds);
    // Bodies at rest have not moved, so just the awake ones are copied back. The poses go straight
    // to the world; bt::setPosition() would send them into physics again.
    for (std::uint64_t user : physics_->awakeBodies()) {
        ObjectRef r = objectOf(user);
        Object* o = world_.get(r);
        if (!o || !o->body || !o->body->id) continue;
        phys::Pose p = physics_->pose(o->body->id);
        world_.setWorldPosition(r, p.position);
        world_.setWorldRotation(r, p.rotation);
    }
    // Measured before the contacts go out, so the time spent in behaviours' handlers is not
    // counted.
    stepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    deliverContacts();
}

void PhysicsBodies::deliverContacts() {
    auto tell = [this](ObjectRef self, ObjectRef other, bool trigger) {
        // Checked for each call, because an earlier handler may have switched this object off.
        if (!world_.activeInScene(self)) return;
        eachBehaviour(world_, self, [&](Behaviour& b) {
            if (trigger) b.onVolumeEntered(other);
            else b.onContact(other);
        });
    };
    // Copies: handlers may move, make or remove bodies.
    auto contacts = physics_->contactsBegun();
    auto entries = physics_->triggerEntries();
    for (const auto& c : contacts) {
        ObjectRef a = objectOf(c.a), b = objectOf(c.b);
        // A handler run for an earlier contact may have removed either object, so both are looked
        // up again for each pair.
        if (!world_.get(a) || !world_.get(b)) continue;
        tell(a, b, false);
        tell(b, a, false);
    }
    // Runs after all contacts, and tells the trigger's object alone; the one that entered gets no
    // call.
    for (const auto& e : entries) {
        ObjectRef t = objectOf(e.trigger), other = objectOf(e.other);
        if (world_.get(t) && world_.get(other)) tell(t, other, true);
    }
}

}  // namespace bt::engine

// Transforms and physics as the game sees them (platform/transforms.h, platform/physics.h):
// world and local poses, moves along an object's own axes, the rotation arithmetic
// behaviours use; a body follows every pose the game sets.
namespace bt {

using engine::fromGlm;
using engine::here;
using engine::toGlm;

namespace {
// Null when the context has no world, which the functions below turn into neutral results or
// no-ops.
engine::World* world() { return here().world; }
// A body follows its object's new pose.
void bodyFollows(ObjectRef object) {
    if (here().bodies) here().bodies->syncFromObject(object);
}
}  // namespace

Vec3 position(ObjectRef object) { return world() ? fromGlm(world()->worldPosition(object)) : Vec3{}; }
Quat rotation(ObjectRef object) { return world() ? fromGlm(world()->worldRotation(object)) : Quat{}; }

void setPosition(ObjectRef object, Vec3 p) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldPosition(object, toGlm(p));
    // Has to follow the change to the world, since syncFromObject() reads the new pose from there.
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

void setLocalPosition(ObjectRef object, Vec3 p) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localPosition = toGlm(p);
    bodyFollows(object);
}

void moveAlongOwnAxes(ObjectRef object, Vec3 delta) {
    if (!world() || !world()->get(object)) return;
    // Turns the delta from the object's axes to the world's: for an object turned 90 degrees about
    // y, (0, 0, 1) becomes (1, 0, 0).
    glm::vec3 worldDelta = world()->worldRotation(object) * toGlm(delta);
    world()->setWorldPosition(object, world()->worldPosition(object) + worldDelta);
    // The object is already at its new place here, while a dynamic body gets there through the
    // next step, where other bodies can still stop it.
    if (here().bodies) here().bodies->push(object, worldDelta);
}

void turnAboutOwnAxes(ObjectRef object, Vec3 eulerDegrees) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // its parent's. Normalizing keeps rounding errors from building up over many small turns.
    o->localRotation = glm::normalize(o->localRotation * toGlm(quatFromEuler(eulerDegrees)));
    bodyFollows(object);
}

Quat quatFromEuler(Vec3 d) {
    glm::quat y = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first: z, then x, then y. For (90, 90, 0) the vector (0, 0, 1)
    // goes to (0, -1, 0) by the x turn, and the y turn leaves it there.
    return fromGlm(y * x * z);
}

Quat quatMultiply(Quat a, Quat b) { return fromGlm(toGlm(a) * toGlm(b)); }
Vec3 rotateVector(Quat r, Vec3 v) { return fromGlm(toGlm(r) * toGlm(v)); }

Quat rotationLookingAlong(Vec3 forward, Vec3 up, Quat current) {
    glm::vec3 f = toGlm(forward);
    // A forward this short has no usable direction, and normalizing a zero vector would give NaN,
    // so the current rotation is kept.
    if (glm::length(f) < 1e-6f) return current;
    f = glm::normalize(f);
    glm::vec3 right = glm::cross(toGlm(up), f);
    // With up parallel to forward the cross product vanishes, so the z axis stands in for up:
    // forward and up both (0, 1, 0) give right (-1, 0, 0). If forward lies along z as well, the
    // next line settles on the x axis.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    // f and right are perpendicular unit vectors, so u needs no normalizing. As matrix columns
    // they send x to right, y to u and z to f.
    glm::vec3 u = glm::cross(f, right);
    return fromGlm(glm::normalize(glm::quat_cast(glm::mat3(right, u, f))));
}

// t is held to 0 to 1, so 1.3 ends at to instead of turning past it.
Quat slerp(Quat from, Quat to, float t) { return fromGlm(glm::slerp(toGlm(from), toGlm(to), std::clamp(t, 0.f, 1.f))); }

// Activity and copies (platform/objects.h): an object turned on or off, or a copy made,
// brings its bodies into or out of physics.
void setActive(ObjectRef object, bool active) {
    const engine::Context& c = here();
    engine::Object* o = c.object(object);
    // Setting the state it already has does nothing, so no trace event is written and the bodies
    // are not walked.
    if (!o || o->activeSelf == active) return;
    o->activeSelf = active;
    c.emit("active", engine::Trace::Event().str("object", o->name).boolean("on", active));
    if (c.bodies) c.bodies->refresh(object);
}

ObjectRef spawnCopy(ObjectRef templateObject, const Vec3& position, const Quat& rotation) {
    const engine::Context& c = here();
    if (!c.object(templateObject)) return {};
    ObjectRef made = c.world->copy(templateObject);
    c.world->setWorldPosition(made, toGlm(position));
    c.world->setWorldRotation(made, toGlm(rotation));
    if (engine::Object* o = c.object(made); o && o->effect) o->effect->bornAt = c.clock();
    c.emit("spawn", engine::Trace::Event().str("object", objectName(made)));
    // Comes after the pose is set, because enter() reads the world pose when it adds the body;
    // earlier, the body would start where the copy was made.
    if (c.bodies) c.bodies->refresh(made);
    return made;
}

// Bodies in a sphere, explosion impulses.

std::vector<ObjectRef> collidersInSphere(Vec3 centre, float radius) {
    return here().bodies ? here().bodies->inSphere(toGlm(centre), radius) : std::vector<ObjectRef>{};
}

bool hasRigidBody(ObjectRef object) {
    const engine::Object* o = here().object(object);
    // The id test makes this false for a dynamic body that is not in physics at the moment, such
    // as that of an inactive object.
    return o && o->body && o->body->kind == content::Body::Dynamic && o->body->id;
}

void addExplosionImpulse(ObjectRef body, float strength, Vec3 centre, float radius, float upward) {
    if (here().bodies) here().bodies->explode(body, strength, toGlm(centre), radius, upward);
}

}  // namespace bt

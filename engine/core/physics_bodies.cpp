/*
 * Keeps the physics world and the object world in step. An object's body id links the two one way,
 * and the user number stored with each body, a packed object handle, leads back. A step moves the
 * bodies, writes the poses of the awake ones to their objects, and only then tells behaviours of
 * contacts and trigger entries, so handlers see the new positions. In the other direction, objects
 * moved by code hand their pose to their bodies through syncFromObject. A body id of 0 means the
 * object has no body in the physics world.
 */
#include "engine/core/physics_bodies.h"

#include "engine/core/behaviour_loop.h"
#include "engine/physics/physics_world.h"

#include <chrono>

namespace bt::engine {

namespace {
// Sizes come from the scale alone: a scale of (2, -4, 1) gives half extents of (1, 2, 0.5). A
// plane gets a fixed thin height whatever its y scale.
glm::vec3 colliderHalfExtents(const Object& o, glm::vec3 worldScale) {
    glm::vec3 half = 0.5f * glm::abs(worldScale);
    if (o.mesh && o.mesh->shape == content::Shape::Plane) half.y = 0.01f;
    return half;
}
// Slot 3 with generation 7 becomes 3 * 2^32 + 7; objectOf splits it again.
std::uint64_t userOf(ObjectRef ref) { return (std::uint64_t(ref.slot) << 32) | ref.generation; }
}  // namespace

PhysicsBodies::PhysicsBodies(World& world) : world_(world), physics_(std::make_unique<phys::PhysicsWorld>()) {}

PhysicsBodies::~PhysicsBodies() = default;

// Body ids held by objects are not cleared here, so the world must be emptied first, as loadNow
// does: enter would take an old id for a live body and skip the object.
void PhysicsBodies::reset() { physics_ = std::make_unique<phys::PhysicsWorld>(); }

// A handle whose object is gone comes back empty, so callers never get a stale one.
ObjectRef PhysicsBodies::objectOf(std::uint64_t user) const {
    ObjectRef r{static_cast<std::uint32_t>(user >> 32), static_cast<std::uint32_t>(user & 0xffffffffu)};
    return world_.get(r) ? r : ObjectRef{};
}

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

// Setting the id to 0 makes a second call harmless and lets enter add the body again.
void PhysicsBodies::leave(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->body || o->body->id == 0) return;
    physics_->remove(o->body->id);
    o->body->id = 0;
}

// Brings a whole subtree in line with its state, since switching a parent on or off changes
// whether its children are active in the scene.
void PhysicsBodies::refresh(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o) return;
    if (o->body) {
        if (world_.activeInScene(ref) && !o->removing) enter(ref);
        else leave(ref);
    }
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) refresh(child);
}

void PhysicsBodies::syncFromObject(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o) return;
    if (o->body && o->body->id) physics_->setPose(o->body->id, {world_.worldPosition(ref), world_.worldRotation(ref)});
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) syncFromObject(child);
}

// A dynamic body gets the move queued in the physics world. For the rest the delta is not used:
// the object's present pose is copied to the bodies, so the caller must have moved the object
// already.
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
    for (std::uint64_t user : physics_->awakeBodies()) {
        ObjectRef r = objectOf(user);
        Object* o = world_.get(r);
        if (!o || !o->body || !o->body->id) continue;
        phys::Pose p = physics_->pose(o->body->id);
        world_.setWorldPosition(r, p.position);
        world_.setWorldRotation(r, p.rotation);
    }
    // Taken before the contacts are delivered, so time spent in game handlers is not counted.
    stepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    deliverContacts();
}

void PhysicsBodies::deliverContacts() {
    auto tell = [this](ObjectRef self, ObjectRef other, bool trigger) {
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
        // Tested per pair, as a handler for an earlier pair may have removed either object.
        if (!world_.get(a) || !world_.get(b)) continue;
        tell(a, b, false);
        tell(b, a, false);
    }
    for (const auto& e : entries) {
        // Only the trigger's behaviours hear of an entry, while a contact is told to both sides.
        ObjectRef t = objectOf(e.trigger), other = objectOf(e.other);
        if (world_.get(t) && world_.get(other)) tell(t, other, true);
    }
}

}  // namespace bt::engine

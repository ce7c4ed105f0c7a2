// The engine's side of physics: bodies follow their objects in and out of the world,
// poses come back after each step, and contacts reach behaviours after the step.
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

#include <chrono>

namespace bt::engine {

namespace {
// Halves the scale, so a scale of 2 gives an extent of 1 either side; abs keeps a mirrored
// (negative) scale from giving a negative size. A plane gets a fixed thin height whatever its
// scale.
glm::vec3 colliderHalfExtents(const Object& o, glm::vec3 worldScale) {
    glm::vec3 half = 0.5f * glm::abs(worldScale);
    if (o.mesh && o.mesh->shape == content::Shape::Plane) half.y = 0.01f;
    return half;
}
}  // namespace

// Splits the 64-bit tag into the handle's two 32-bit fields, upper half first: 0x0000000500000002
// becomes {5, 2}. userOf has to pack them the same way. A tag whose object is gone gives the empty
// handle.
ObjectRef Engine::objectOfBody(std::uint64_t user) const {
    ObjectRef r{static_cast<std::uint32_t>(user >> 32), static_cast<std::uint32_t>(user & 0xffffffffu)};
    return world_.get(r) ? r : ObjectRef{};
}

void Engine::enterBody(ObjectRef ref) {
    Object* o = world_.get(ref);
    // An id of 0 means the body is not in the physics world, so entering twice adds it only once.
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
    d.user = userOf(ref);
    o->body->id = physics_->add(d);
}

void Engine::leaveBody(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->body || o->body->id == 0) return;
    physics_->remove(o->body->id);
    // Back to 0, so a later enterBody adds a new body instead of returning early.
    o->body->id = 0;
}

// Goes down to the children even when this object has no body, because switching a parent on or
// off changes whether they are active too.
void Engine::refreshBodies(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o) return;
    if (o->body) {
        if (world_.activeInScene(ref) && !o->removing) enterBody(ref);
        else leaveBody(ref);
    }
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) refreshBodies(child);
}

// Children are moved as well, since their world poses depend on this object's.
void Engine::syncBodyFromObject(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o) return;
    if (o->body && o->body->id) physics_->setPose(o->body->id, {world_.worldPosition(ref), world_.worldRotation(ref)});
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) syncBodyFromObject(child);
}

void Engine::pushBody(ObjectRef ref, glm::vec3 worldDelta) {
    Object* o = world_.get(ref);
    if (!o) return;
    // A dynamic body gets its move queued for the physics world. Any other takes the object's
    // present pose and ignores worldDelta, so the object must already have been moved.
    if (o->body && o->body->id && o->body->kind == content::Body::Dynamic) physics_->queueMove(o->body->id, worldDelta);
    else syncBodyFromObject(ref);
}

void Engine::stepPhysics() {
    auto start = std::chrono::steady_clock::now();
    physics_->step(frameTime_);
    for (std::uint64_t user : physics_->awakeBodies()) {
        ObjectRef r = objectOfBody(user);
        Object* o = world_.get(r);
        if (!o || !o->body || !o->body->id) continue;
        phys::Pose p = physics_->pose(o->body->id);
        world_.setWorldPosition(r, p.position);
        world_.setWorldRotation(r, p.rotation);
    }
    // The measured time covers the step and the copying back of poses, not the handlers called
    // below.
    physicsSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    deliverContacts();
}

void Engine::deliverContacts() {
    auto tell = [this](ObjectRef self, ObjectRef other, bool trigger) {
        // Checked at each delivery, because an earlier handler may have switched this object off.
        if (!world_.activeInScene(self)) return;
        eachBehaviour(self, [&](Behaviour& b) {
            if (trigger) b.onVolumeEntered(other);
            else b.onContact(other);
        });
    };
    // Copies: handlers may move, make or remove bodies.
    auto contacts = physics_->contactsBegun();
    auto entries = physics_->triggerEntries();
    for (const auto& c : contacts) {
        // Tags are resolved one pair at a time, so a pair whose object an earlier handler removed
        // is skipped.
        ObjectRef a = objectOfBody(c.a), b = objectOfBody(c.b);
        if (!a || !b) continue;
        tell(a, b, false);
        tell(b, a, false);
    }
    for (const auto& e : entries) {
        ObjectRef t = objectOfBody(e.trigger), other = objectOfBody(e.other);
        // Only the trigger's behaviours are told; the object that entered hears nothing from here.
        if (t && other) tell(t, other, true);
    }
}

}  // namespace bt::engine

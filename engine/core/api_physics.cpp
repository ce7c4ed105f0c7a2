// Physics as the game sees them: bodies in a sphere, explosion impulses.
#include "engine/core/running_engine.h"
#include "engine/physics/physics_world.h"
#include "platform/physics.h"

#include <vector>

namespace bt {

using engine::Engine;

namespace {
engine::Object* get(ObjectRef r) { return engine::runningObject(r); }
Engine& eng() { return Engine::current(); }
}  // namespace

std::vector<ObjectRef> collidersInSphere(Vec3 centre, float radius) {
    std::vector<ObjectRef> found;
    if (!Engine::running()) return found;
    for (std::uint64_t user : eng().physics().bodiesInSphere({centre.x, centre.y, centre.z}, radius)) {
        ObjectRef r{static_cast<std::uint32_t>(user >> 32), static_cast<std::uint32_t>(user & 0xffffffffu)};
        if (get(r)) found.push_back(r);
    }
    return found;
}

bool hasRigidBody(ObjectRef object) {
    const engine::Object* o = get(object);
    return o && o->body && o->body->kind == content::Body::Dynamic && o->body->id;
}

void addExplosionImpulse(ObjectRef body, float strength, Vec3 centre, float radius, float upward) {
    const engine::Object* o = get(body);
    if (!o || !o->body || !o->body->id) return;
    eng().physics().explosionImpulse(o->body->id, strength, {centre.x, centre.y, centre.z}, radius, upward);
}

}  // namespace bt

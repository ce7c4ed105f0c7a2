// Physics as the game sees them: bodies in a sphere, explosion impulses.
#include "engine/core/glm_convert.h"
#include "engine/core/running_engine.h"
#include "platform/physics.h"

#include <vector>

namespace bt {

using engine::Engine;
using engine::toGlm;

namespace {
engine::Object* get(ObjectRef r) { return engine::runningObject(r); }
Engine& eng() { return Engine::current(); }
}  // namespace

std::vector<ObjectRef> collidersInSphere(Vec3 centre, float radius) {
    // Without an engine the answer is an empty list, just as when no collider is near.
    return Engine::running() ? eng().bodies().inSphere(toGlm(centre), radius) : std::vector<ObjectRef>{};
}

bool hasRigidBody(ObjectRef object) {
    const engine::Object* o = get(object);
    // An id of 0 means no body in the physics world, so a Dynamic part alone is not enough.
    return o && o->body && o->body->kind == content::Body::Dynamic && o->body->id;
}

void addExplosionImpulse(ObjectRef body, float strength, Vec3 centre, float radius, float upward) {
    // The reference is passed on as it is; no kind or id is tested here.
    if (Engine::running()) eng().bodies().explode(body, strength, toGlm(centre), radius, upward);
}

}  // namespace bt

// Physics as the game sees them: bodies in a sphere, explosion impulses.
#include "engine/core/context.h"
#include "engine/core/glm_convert.h"
#include "engine/core/physics_bodies.h"
#include "platform/physics.h"

#include <vector>

namespace bt {

using engine::here;
using engine::toGlm;

// Without physics the list is empty, the same answer as for a sphere that touches nothing.
std::vector<ObjectRef> collidersInSphere(Vec3 centre, float radius) {
    return here().bodies ? here().bodies->inSphere(toGlm(centre), radius) : std::vector<ObjectRef>{};
}

// Needs a body part of the Dynamic kind whose id is set. Other kinds, and a part that has no id,
// count as no rigid body.
bool hasRigidBody(ObjectRef object) {
    const engine::Object* o = here().object(object);
    return o && o->body && o->body->kind == content::Body::Dynamic && o->body->id;
}

void addExplosionImpulse(ObjectRef body, float strength, Vec3 centre, float radius, float upward) {
    if (here().bodies) here().bodies->explode(body, strength, toGlm(centre), radius, upward);
}

}  // namespace bt

#pragma once
// Rigid bodies of scene objects. Contact and trigger events arrive as Behaviour steps.
#include "platform/objects.h"
#include "platform/types.h"

#include <vector>

namespace bt {

// Every collider overlapping the sphere, one entry per collider (an object may appear
// once per collider it has).
std::vector<ObjectRef> collidersInSphere(Vec3 centre, float radius);
bool hasRigidBody(ObjectRef object);
// An instantaneous impulse away from centre, falling to nothing at radius; upward
// lowers the apparent centre by that many units so bodies are thrown upwards too.
void addExplosionImpulse(ObjectRef body, float strength, Vec3 centre, float radius, float upward);

}  // namespace bt

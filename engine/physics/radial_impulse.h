#pragma once
// The impulse an explosion gives a body.
#include <glm/vec3.hpp>

namespace bt::phys {

// strength * (1 - d / radius) with d the distance from centre to bodyCentre, zero at or
// beyond radius. It points away from centre lowered by upward units, so a positive
// upward throws bodies up as well as out; straight up when the body sits on that point.
// Zero for a non-positive radius or non-finite input.
glm::vec3 radialImpulse(glm::vec3 bodyCentre, float strength, glm::vec3 centre, float radius,
                        float upward);

}  // namespace bt::phys

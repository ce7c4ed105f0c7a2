/*
 * Tests the sphere in the box's own frame, where the nearest box point is a per-axis clamp.
 */
#include "engine/physics/sphere_box_overlap.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bt::phys {

bool sphereTouchesBox(glm::vec3 centre, float radius, glm::vec3 boxCentre, glm::quat boxRotation,
                      glm::vec3 boxHalfExtents) {
    const glm::vec3 local = glm::inverse(boxRotation) * (centre - boxCentre);
    // A centre inside the box clamps to itself, leaving no gap.
    const glm::vec3 nearest = glm::clamp(local, -boxHalfExtents, boxHalfExtents);
    const glm::vec3 gap = local - nearest;
    return glm::dot(gap, gap) <= radius * radius;
}

}  // namespace bt::phys

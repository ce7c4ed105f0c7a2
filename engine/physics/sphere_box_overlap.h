#pragma once
// Whether a sphere touches an oriented box (surfaces touching counts).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace bt::phys {

bool sphereTouchesBox(glm::vec3 centre, float radius, glm::vec3 boxCentre, glm::quat boxRotation,
                      glm::vec3 boxHalfExtents);

}  // namespace bt::phys

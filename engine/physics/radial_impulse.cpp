/*
 * Computes the push an explosion gives one body as a direction times a linear falloff, rejecting
 * unusable input first.
 */
#include "engine/physics/radial_impulse.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace bt::phys {

namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

glm::vec3 radialImpulse(glm::vec3 bodyCentre, float strength, glm::vec3 centre, float radius,
                        float upward) {
    if (!finite(bodyCentre) || !finite(centre) || !std::isfinite(strength) ||
        !std::isfinite(radius) || !std::isfinite(upward) || radius <= 0.f) {
        return glm::vec3(0.f);
    }
    const float distance = glm::length(bodyCentre - centre);
    // The falloff below therefore stays positive: at distance 3 of radius 4, a strength of 8 gives
    // 2.
    if (distance >= radius) return glm::vec3(0.f);

    const glm::vec3 away = bodyCentre - (centre - glm::vec3(0.f, upward, 0.f));
    const float awayLength = glm::length(away);
    // The threshold keeps a near-zero length out of the division, which could otherwise yield NaN.
    const glm::vec3 direction = awayLength > 1e-6f ? away / awayLength : glm::vec3(0.f, 1.f, 0.f);
    return direction * (strength * (1.f - distance / radius));
}

}  // namespace bt::phys

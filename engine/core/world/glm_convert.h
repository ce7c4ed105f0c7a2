#pragma once
// Between the game's plain vectors and quaternions and the engine's glm ones.
#include "platform/types.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace bt::engine {

inline glm::vec3 toGlm(Vec3 v) { return {v.x, v.y, v.z}; }
inline glm::quat toGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
inline Vec3 fromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline Quat fromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace bt::engine

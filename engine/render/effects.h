#pragma once
// Particle bursts worked out afresh each frame from where and how long ago they began,
// so an effect needs no state and replays identically.
#include "engine/render/frame.h"

#include <glm/glm.hpp>

#include <vector>

namespace bt::render {

struct Particle {
    glm::vec3 position;
    float radius = 0;  // world units
    glm::vec4 colour;  // straight alpha
    float glow = 0;    // 0 covers what is behind, 1 only adds light (fire)
};

inline constexpr float dustSeconds = 0.8f;
inline constexpr float fireballSeconds = 0.6f;
inline constexpr float smokeSeconds = 2.5f;
inline constexpr float debrisSeconds = 1.2f;

// The particles of one effect at its age; none before it starts or once it is over.
std::vector<Particle> effectParticles(const EffectDraw& effect);

}  // namespace bt::render

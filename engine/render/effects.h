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
inline constexpr float fireballSeconds = 0.9f;
inline constexpr float flashSeconds = 0.2f;
inline constexpr float smokeSeconds = 2.5f;
inline constexpr float debrisSeconds = 1.2f;

// Blasts that go off together no farther apart than this are drawn as one.
inline constexpr float blastMergeReach = 1.5f;

// How strongly a blast's flash whites out the screen this frame, 0..1: at once at full
// strength, gone within flashSeconds.
float blastFlash(const std::vector<EffectDraw>& effects);

// The particles of one effect at its age; none before it starts or once it is over.
std::vector<Particle> effectParticles(const EffectDraw& effect);
// The particles of a frame's effects, with blasts set off together close by merged.
std::vector<Particle> effectParticles(const std::vector<EffectDraw>& effects);

}  // namespace bt::render

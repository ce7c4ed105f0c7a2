#include "engine/render/effects.h"

#include "engine/portable/bit_cast.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdint>

namespace bt::render {

namespace {

constexpr int dustCount = 20;
constexpr int fireCount = 28;
constexpr int smokeCount = 24;

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The same effect spot always scatters its particles the same way.
class Scatter {
public:
    Scatter(glm::vec3 p, int index)
        : state_(mix(bitCast<std::uint32_t>(p.x) ^ mix(bitCast<std::uint32_t>(p.y) ^
                                                             mix(bitCast<std::uint32_t>(p.z) ^
                                                                 static_cast<std::uint32_t>(index) * 0x9e3779b9U)))) {}

    float unit() {
        state_ = mix(state_ + 0x9e3779b9U);
        return static_cast<float>(state_ >> 8) / static_cast<float>(1U << 24);
    }

    float between(float lo, float hi) { return lo + (hi - lo) * unit(); }

    glm::vec3 direction() {
        const float z = between(-1.f, 1.f);
        const float a = between(0.f, glm::two_pi<float>());
        const float r = std::sqrt(1.f - z * z);
        return {r * std::cos(a), z, r * std::sin(a)};
    }

private:
    std::uint32_t state_;
};

float easeOut(float t) { return 1.f - (1.f - t) * (1.f - t); }

void dust(const EffectDraw& e, std::vector<Particle>& out) {
    const float t = e.age / dustSeconds;
    for (int i = 0; i < dustCount; ++i) {
        Scatter s(e.position, i);
        glm::vec3 d = s.direction();
        d.y = std::abs(d.y) * 0.6f;
        const float reach = s.between(0.25f, 0.7f);
        const float shade = s.between(0.85f, 1.1f);
        Particle p;
        p.position = e.position + d * reach * easeOut(t) + glm::vec3(0, 0.15f * t, 0);
        p.radius = s.between(0.14f, 0.24f) * (1.f + 1.5f * t);
        p.colour = glm::vec4(glm::vec3(0.58f, 0.52f, 0.44f) * shade, 0.7f * (1.f - t) * (1.f - t));
        out.push_back(p);
    }
}

void fireball(const EffectDraw& e, std::vector<Particle>& out) {
    const float t = e.age / fireballSeconds;
    const glm::vec3 hot(1.f, 0.92f, 0.55f);
    const glm::vec3 cool(0.95f, 0.38f, 0.08f);
    for (int i = 0; i < fireCount; ++i) {
        Scatter s(e.position, 100 + i);
        const glm::vec3 d = s.direction();
        const float reach = s.between(0.5f, 2.f);
        Particle p;
        p.position = e.position + d * reach * easeOut(t) + glm::vec3(0, 0.5f * t, 0);
        p.radius = s.between(0.5f, 0.9f) * (0.5f + t);
        p.colour = glm::vec4(glm::mix(hot, cool, glm::clamp(t * 1.4f + s.between(-0.2f, 0.2f), 0.f, 1.f)),
                             1.f - t * t);
        p.glow = 0.6f;
        out.push_back(p);
    }
}

void smoke(const EffectDraw& e, std::vector<Particle>& out) {
    const float start = 0.25f;
    const float t = (e.age - start) / (smokeSeconds - start);
    if (t <= 0.f) return;
    for (int i = 0; i < smokeCount; ++i) {
        Scatter s(e.position, 200 + i);
        glm::vec3 d = s.direction();
        d.y = std::abs(d.y);
        const float reach = s.between(0.6f, 2.f);
        const float shade = s.between(0.16f, 0.3f);
        Particle p;
        p.position = e.position + d * reach * easeOut(t) + glm::vec3(0, s.between(2.f, 3.5f) * t, 0);
        p.radius = s.between(0.6f, 1.f) * (0.8f + 1.2f * t);
        const float fadeIn = glm::clamp(t * 6.f, 0.f, 1.f);
        p.colour = glm::vec4(glm::vec3(shade), 0.7f * fadeIn * (1.f - t) * (1.f - t));
        out.push_back(p);
    }
}

}  // namespace

std::vector<Particle> effectParticles(const EffectDraw& effect) {
    std::vector<Particle> out;
    if (!(effect.age >= 0.f)) return out;
    switch (effect.kind) {
        case EffectKind::Dust:
            if (effect.age < dustSeconds) dust(effect, out);
            break;
        case EffectKind::Explosion:
            if (effect.age < smokeSeconds) smoke(effect, out);
            if (effect.age < fireballSeconds) fireball(effect, out);
            break;
    }
    return out;
}

}  // namespace bt::render

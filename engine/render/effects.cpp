#include "engine/render/effects.h"

#include "engine/portable/bit_cast.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bt::render {

namespace {

constexpr int dustCount = 24;
constexpr int chipCount = 8;
// The bomb's four blasts go off together, so each needs only a share of the crowd.
constexpr int fireCount = 16;
constexpr int smokeCount = 12;

// Several blasts drawn as one cloud: how far their spots lie from its middle, and how
// many went off, which makes the cloud denser and a little more crowded.
struct Cloud {
    float spread = 0.f;
    int blasts = 1;

    int count(int one) const { return one + one * (blasts - 1) / 6; }
    float opacity(float one) const { return std::min(1.f, one * std::sqrt(static_cast<float>(blasts))); }
};
constexpr int debrisCount = 20;
constexpr float gravity = 9.8f;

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

// Thrown from the spot, falling under gravity; below the spot's height it rests there.
glm::vec3 thrown(glm::vec3 from, glm::vec3 velocity, float seconds) {
    glm::vec3 p = from + velocity * seconds - glm::vec3(0, 0.5f * gravity * seconds * seconds, 0);
    p.y = std::max(p.y, from.y);
    return p;
}

// A ring of puffs rolling out along the ground from where a block landed, with a few
// splinters kicked up.
void dust(const EffectDraw& e, std::vector<Particle>& out) {
    const float t = e.age / dustSeconds;
    for (int i = 0; i < dustCount; ++i) {
        Scatter s(e.position, i);
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + s.between(0.f, 0.8f)) / dustCount;
        const glm::vec3 outward(std::cos(a), 0, std::sin(a));
        const float reach = s.between(0.35f, 0.9f);
        const float shade = s.between(0.85f, 1.1f);
        Particle p;
        p.position = e.position + outward * reach * easeOut(t) + glm::vec3(0, s.between(0.05f, 0.3f) * easeOut(t), 0);
        p.radius = s.between(0.1f, 0.2f) * (1.f + 2.f * t);
        p.colour = glm::vec4(glm::vec3(0.62f, 0.55f, 0.45f) * shade, 0.55f * (1.f - t) * (1.f - t));
        out.push_back(p);
    }
    for (int i = 0; i < chipCount; ++i) {
        Scatter s(e.position, 50 + i);
        glm::vec3 d = s.direction();
        d.y = std::abs(d.y) + 0.6f;
        Particle p;
        p.position = thrown(e.position, d * s.between(1.5f, 2.5f), e.age);
        p.radius = s.between(0.03f, 0.05f);
        p.colour = glm::vec4(0.5f, 0.36f, 0.22f, t < 0.8f ? 1.f : (1.f - t) * 5.f);
        out.push_back(p);
    }
}

// The blast: a quick ball of fire, white-hot at first, cooling through orange to deep
// red as it swells and fades. Its light adds to what is behind it.
void fireball(const EffectDraw& e, const Cloud& cloud, std::vector<Particle>& out) {
    const float t = e.age / fireballSeconds;
    const glm::vec3 white(1.f, 0.95f, 0.8f);
    const glm::vec3 orange(1.f, 0.55f, 0.12f);
    const glm::vec3 red(0.7f, 0.16f, 0.04f);
    for (int i = 0; i < cloud.count(fireCount); ++i) {
        Scatter s(e.position, 100 + i);
        const glm::vec3 d = s.direction();
        // Big enough to fill a good part of a phone's screen from where the camera stands.
        const float reach = s.between(0.8f, 3.8f) + cloud.spread;
        const float heat = glm::clamp(0.2f + t * 1.6f + s.between(-0.2f, 0.2f), 0.f, 1.f);
        Particle p;
        p.position = e.position + d * reach * easeOut(t) + glm::vec3(0, 1.8f * t, 0);
        p.radius = s.between(0.75f, 1.6f) * (0.6f + t);
        const glm::vec3 glowing =
            heat < 0.5f ? glm::mix(white, orange, heat * 2.f) : glm::mix(orange, red, heat * 2.f - 1.f);
        p.colour = glm::vec4(glowing, cloud.opacity(0.45f * (1.f - t * t)));
        p.glow = 0.8f;
        out.push_back(p);
    }
}

// Smoke takes over from the fire: each puff starts where a tongue of flame was, glowing
// a dull orange, then greys, swells and climbs while it thins out.
void smoke(const EffectDraw& e, const Cloud& cloud, std::vector<Particle>& out) {
    const float start = 0.15f;
    const float t = (e.age - start) / (smokeSeconds - start);
    if (t <= 0.f) return;
    for (int i = 0; i < cloud.count(smokeCount); ++i) {
        Scatter s(e.position, 200 + i);
        glm::vec3 d = s.direction();
        d.y = std::abs(d.y) * 0.7f;
        const float reach = s.between(0.4f, 1.6f) + cloud.spread;
        const float grey = s.between(0.32f, 0.5f);
        const float ember = glm::clamp(1.f - t * 5.f, 0.f, 1.f);
        Particle p;
        p.position = e.position + d * reach * easeOut(std::min(t * 2.f, 1.f)) +
                     glm::vec3(0, s.between(1.5f, 3.f) * t, 0);
        p.radius = s.between(0.45f, 0.75f) * (0.8f + 1.2f * t);
        const float fadeIn = glm::clamp(t * 8.f, 0.f, 1.f);
        p.colour = glm::vec4(glm::mix(glm::vec3(grey), glm::vec3(0.75f, 0.35f, 0.12f), ember),
                             cloud.opacity(0.6f * fadeIn * (1.f - t) * (1.f - t)));
        out.push_back(p);
    }
}

// Splinters and grit thrown out of the blast, falling back to the ground.
void debris(const EffectDraw& e, std::vector<Particle>& out) {
    const float t = e.age / debrisSeconds;
    for (int i = 0; i < debrisCount; ++i) {
        Scatter s(e.position, 300 + i);
        glm::vec3 d = s.direction();
        d.y = std::abs(d.y) + 0.4f;
        Particle p;
        p.position = thrown(e.position, d * s.between(3.f, 6.f), e.age);
        p.radius = s.between(0.04f, 0.08f);
        const float charred = s.between(0.12f, 0.3f);
        p.colour = glm::vec4(charred * 1.4f, charred, charred * 0.7f, t < 0.8f ? 1.f : (1.f - t) * 5.f);
        out.push_back(p);
    }
}

}  // namespace

float blastFlash(const std::vector<EffectDraw>& effects) {
    float flash = 0.f;
    for (const EffectDraw& e : effects) {
        if (e.kind != EffectKind::Explosion || !(e.age >= 0.f) || e.age >= flashSeconds) continue;
        const float left = 1.f - e.age / flashSeconds;
        flash = std::max(flash, 0.85f * left * left);
    }
    return flash;
}

std::vector<Particle> effectParticles(const EffectDraw& effect) { return effectParticles(std::vector{effect}); }

std::vector<Particle> effectParticles(const std::vector<EffectDraw>& effects) {
    std::vector<Particle> out;
    std::vector<bool> taken(effects.size(), false);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const EffectDraw& first = effects[i];
        if (taken[i] || !(first.age >= 0.f)) continue;
        if (first.kind == EffectKind::Dust) {
            if (first.age < dustSeconds) dust(first, out);
            continue;
        }
        // Blasts set off together close by overlap into one cloud: drawing each one's
        // fire and smoke would only stack soft layers on the same pixels, the dearest
        // thing a software rasteriser does. They share one fire and smoke around their
        // middle, widened to cover them all, while each throws its own debris.
        std::vector<const EffectDraw*> group;
        glm::vec3 middle(0.f);
        for (std::size_t j = i; j < effects.size(); ++j) {
            const EffectDraw& e = effects[j];
            if (taken[j] || e.kind != EffectKind::Explosion || e.age != first.age ||
                glm::distance(e.position, first.position) > blastMergeReach)
                continue;
            taken[j] = true;
            group.push_back(&e);
            middle += e.position;
        }
        middle /= static_cast<float>(group.size());
        Cloud cloud{0.f, static_cast<int>(group.size())};
        for (const EffectDraw* e : group) cloud.spread = std::max(cloud.spread, glm::distance(e->position, middle));
        const EffectDraw shared{EffectKind::Explosion, middle, first.age};
        if (first.age < smokeSeconds) smoke(shared, cloud, out);
        if (first.age < debrisSeconds) {
            for (const EffectDraw* e : group) debris(*e, out);
        }
        if (first.age < fireballSeconds) fireball(shared, cloud, out);
    }
    return out;
}

}  // namespace bt::render

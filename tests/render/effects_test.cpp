#include "engine/render/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bt::render {
namespace {

float totalAlpha(const std::vector<Particle>& ps) {
    float sum = 0;
    for (const Particle& p : ps) sum += p.colour.a;
    return sum;
}

float meanHeight(const std::vector<Particle>& ps) {
    float sum = 0;
    for (const Particle& p : ps) sum += p.position.y;
    return ps.empty() ? 0 : sum / static_cast<float>(ps.size());
}

TEST(Effects, DependOnlyOnPlaceAndAge) {
    const EffectDraw here{EffectKind::Explosion, {1, 2, 3}, 0.4f};
    const auto a = effectParticles(here);
    const auto b = effectParticles(here);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].colour, b[i].colour);
    }
    const auto elsewhere = effectParticles({EffectKind::Explosion, {1, 2, 4}, 0.4f});
    ASSERT_FALSE(elsewhere.empty());
    EXPECT_NE(a[0].position - here.position, elsewhere[0].position - glm::vec3(1, 2, 4))
        << "two bursts should not look alike";
}

// The puffs (the larger particles) of a burst.
std::vector<Particle> puffs(const std::vector<Particle>& ps, float minRadius) {
    std::vector<Particle> out;
    for (const Particle& p : ps) {
        if (p.radius >= minRadius) out.push_back(p);
    }
    return out;
}

TEST(Effects, DustIsAFadingGreyBrownRingRollingOutAlongTheGround) {
    const auto young = puffs(effectParticles({EffectKind::Dust, {0, 0, 0}, 0.05f}), 0.09f);
    const auto old = puffs(effectParticles({EffectKind::Dust, {0, 0, 0}, 0.7f}), 0.09f);
    ASSERT_GE(young.size(), 16u);
    ASSERT_EQ(young.size(), old.size());
    EXPECT_LT(totalAlpha(old), totalAlpha(young) * 0.2f);
    float youngReach = 0, oldReach = 0;
    glm::vec3 centre(0.f);
    for (std::size_t i = 0; i < young.size(); ++i) {
        youngReach += glm::length(young[i].position);
        oldReach += glm::length(old[i].position);
        centre += old[i].position;
        EXPECT_LT(old[i].position.y, 0.35f) << "it stays low";
        EXPECT_GT(young[i].colour.r, young[i].colour.b);
        EXPECT_LT(young[i].colour.r - young[i].colour.b, 0.25f);
    }
    EXPECT_GT(oldReach, youngReach * 2) << "the puff spreads";
    EXPECT_LT(glm::length(glm::vec2(centre.x, centre.z)) / static_cast<float>(old.size()), 0.25f)
        << "a ring around the spot, not a cloud off to one side";
    EXPECT_TRUE(effectParticles({EffectKind::Dust, {0, 0, 0}, dustSeconds}).empty());
}

TEST(Effects, ExplosionIsAFireballFadingIntoRisingSmokeWithDebris) {
    const auto first = effectParticles({EffectKind::Explosion, {0, 0, 0}, 0.1f});
    std::size_t fire = 0, debris = 0;
    for (const Particle& p : first) {
        if (p.glow > 0.f) {
            ++fire;
            EXPECT_GT(p.colour.r, 0.9f);
            EXPECT_GT(p.colour.g, p.colour.b);
        } else if (p.radius < 0.1f) {
            ++debris;
            EXPECT_LT(p.colour.r, 0.5f) << "debris is dark";
        }
    }
    EXPECT_GE(fire, 12u) << "many soft flames, not one blob";
    EXPECT_GE(debris, 12u);
    const auto early = puffs(effectParticles({EffectKind::Explosion, {0, 0, 0}, 1.0f}), 0.2f);
    const auto late = puffs(effectParticles({EffectKind::Explosion, {0, 0, 0}, 2.2f}), 0.2f);
    ASSERT_FALSE(early.empty());
    for (const Particle& p : early) {
        EXPECT_LT(p.colour.r, 0.6f) << "smoke is grey";
        EXPECT_LT(std::abs(p.colour.r - p.colour.b), 0.1f);
        EXPECT_FLOAT_EQ(p.glow, 0.f);
    }
    EXPECT_GT(meanHeight(late), meanHeight(early) + 1.f);
    EXPECT_LT(totalAlpha(late), totalAlpha(early) * 0.2f);
    EXPECT_TRUE(effectParticles({EffectKind::Explosion, {0, 0, 0}, smokeSeconds}).empty());
    EXPECT_TRUE(effectParticles({EffectKind::Explosion, {0, 0, 0}, -0.01f}).empty());
}

}  // namespace
}  // namespace bt::render

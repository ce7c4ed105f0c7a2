#include "engine/render/effects.h"

#include <gtest/gtest.h>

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

TEST(Effects, DustIsAFadingGreyBrownPuff) {
    const auto young = effectParticles({EffectKind::Dust, {0, 0, 0}, 0.05f});
    const auto old = effectParticles({EffectKind::Dust, {0, 0, 0}, 0.7f});
    ASSERT_EQ(young.size(), 20u);
    ASSERT_EQ(old.size(), young.size()) << "a puff fades, it does not lose its grains";
    EXPECT_LT(totalAlpha(old), totalAlpha(young) * 0.2f);
    float youngReach = 0, oldReach = 0;
    for (std::size_t i = 0; i < young.size(); ++i) {
        youngReach += glm::length(young[i].position);
        oldReach += glm::length(old[i].position);
        EXPECT_GT(young[i].colour.r, young[i].colour.b);
        EXPECT_LT(young[i].colour.r - young[i].colour.b, 0.25f);
    }
    EXPECT_GT(oldReach, youngReach * 2) << "the puff spreads";
    EXPECT_TRUE(effectParticles({EffectKind::Dust, {0, 0, 0}, dustSeconds}).empty());
}

TEST(Effects, ExplosionIsAFireballThenRisingSmoke) {
    const auto fire = effectParticles({EffectKind::Explosion, {0, 0, 0}, 0.1f});
    ASSERT_FALSE(fire.empty());
    for (const Particle& p : fire) {
        EXPECT_GT(p.colour.r, 0.9f);
        EXPECT_GT(p.colour.g, p.colour.b);
        EXPECT_GT(p.glow, 0.f);
    }
    const auto early = effectParticles({EffectKind::Explosion, {0, 0, 0}, 1.0f});
    const auto late = effectParticles({EffectKind::Explosion, {0, 0, 0}, 2.2f});
    ASSERT_FALSE(early.empty());
    for (const Particle& p : early) {
        EXPECT_LT(p.colour.r, 0.4f) << "smoke is dark";
        EXPECT_FLOAT_EQ(p.glow, 0.f);
    }
    EXPECT_GT(meanHeight(late), meanHeight(early) + 1.f);
    EXPECT_LT(totalAlpha(late), totalAlpha(early) * 0.2f);
    EXPECT_TRUE(effectParticles({EffectKind::Explosion, {0, 0, 0}, smokeSeconds}).empty());
    EXPECT_TRUE(effectParticles({EffectKind::Explosion, {0, 0, 0}, -0.01f}).empty());
}

}  // namespace
}  // namespace bt::render

/*
 * Checks the particles that effectParticles returns for dust and explosions at chosen ages,
 * without drawing anything. Effects are not stepped: a test asks for the same effect at two ages
 * and compares the results. Fire, smoke and debris are told apart only by glow and radius, so the
 * thresholds here must keep matching the sizes the effects use. The last test passes several
 * effects in one call, where explosions close in place and time may be merged.
 */
#include "engine/render/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // An empty list gives 0 instead of a division by zero.
    return ps.empty() ? 0 : sum / static_cast<float>(ps.size());
}

TEST(Effects, DependOnlyOnPlaceAndAge) {
    const EffectDraw here{EffectKind::Explosion, {1, 2, 3}, 0.4f};
    const auto a = effectParticles(here);
    const auto b = effectParticles(here);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact equality is meant: the scatter must come out the same on each call, or a burst
        // would flicker from frame to frame.
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].colour, b[i].colour);
    }
    const auto elsewhere = effectParticles({EffectKind::Explosion, {1, 2, 4}, 0.4f});
    ASSERT_FALSE(elsewhere.empty());
    // Taking away each centre leaves only the scatter, so this fails if the pattern is merely
    // moved along with the effect.
    EXPECT_NE(a[0].position - here.position, elsewhere[0].position - glm::vec3(1, 2, 4))
        << "two bursts should not look alike";
}

// The puffs (the larger particles) of a burst.
std::vector<Particle> puffs(const std::vector<Particle>& ps, float minRadius) {
    std::vector<Particle> out;
    for (const Particle& p : ps) {
        // The limit is inclusive and set by the caller: 0.09 for dust, 0.2 for smoke.
        if (p.radius >= minRadius) out.push_back(p);
    }
    return out;
}

TEST(Effects, DustIsAFadingGreyBrownRingRollingOutAlongTheGround) {
    const auto young = puffs(effectParticles({EffectKind::Dust, {0, 0, 0}, 0.05f}), 0.09f);
    const auto old = puffs(effectParticles({EffectKind::Dust, {0, 0, 0}, 0.7f}), 0.09f);
    ASSERT_GE(young.size(), 16u);
    // Equal counts let the loop index both lists, and make the summed distances below comparable
    // as if they were averages.
    ASSERT_EQ(young.size(), old.size());
    EXPECT_LT(totalAlpha(old), totalAlpha(young) * 0.2f);
    float youngReach = 0, oldReach = 0;
    glm::vec3 centre(0.f);
    for (std::size_t i = 0; i < young.size(); ++i) {
        // The effect sits at the origin, so a particle's length is its distance from the centre.
        youngReach += glm::length(young[i].position);
        oldReach += glm::length(old[i].position);
        centre += old[i].position;
        EXPECT_LT(old[i].position.y, 0.35f) << "it stays low";
        // Red above blue makes it brown, and a gap under 0.25 keeps it near grey.
        EXPECT_GT(young[i].colour.r, young[i].colour.b);
        EXPECT_LT(young[i].colour.r - young[i].colour.b, 0.25f);
    }
    EXPECT_GT(oldReach, youngReach * 2) << "the puff spreads";
    // Height is left out. Particles spread evenly around the spot cancel to an average near zero,
    // while a one-sided cloud would not.
    EXPECT_LT(glm::length(glm::vec2(centre.x, centre.z)) / static_cast<float>(old.size()), 0.25f)
        << "a ring around the spot, not a cloud off to one side";
    // The end is exclusive: at exactly dustSeconds nothing is left.
    EXPECT_TRUE(effectParticles({EffectKind::Dust, {0, 0, 0}, dustSeconds}).empty());
}

TEST(Effects, ExplosionIsAFireballFadingIntoRisingSmokeWithDebris) {
    const auto first = effectParticles({EffectKind::Explosion, {0, 0, 0}, 0.1f});
    std::size_t fire = 0, debris = 0;
    for (const Particle& p : first) {
        // Glow is tested first, so a small flame counts as fire and not as debris. Large particles
        // without glow are smoke and are not counted here.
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
    // The 0.2 limit keeps out debris, which is counted above as smaller than 0.1, so only smoke
    // should remain. The glow check below also shows that the fire is out by 1.0 s.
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
    // An age below zero, an explosion that has not begun yet, gives nothing.
    EXPECT_TRUE(effectParticles({EffectKind::Explosion, {0, 0, 0}, -0.01f}).empty());
}

struct Parts {
    std::size_t fire = 0, smoke = 0, debris = 0;
};

// Sorts by the same rule as the fireball test: glow first, then radius, and whatever is left is
// smoke.
Parts parts(const std::vector<Particle>& ps) {
    Parts n;
    for (const Particle& p : ps) {
        if (p.glow > 0.f) ++n.fire;
        else if (p.radius < 0.1f) ++n.debris;
        else ++n.smoke;
    }
    return n;
}

TEST(Effects, BlastsSetOffTogetherCloseByShareOneCloudButEachThrowsDebris) {
    const float age = 0.3f;
    const Parts one = parts(effectParticles({EffectKind::Explosion, {0, 0, 0}, age}));
    // Neighbours are about 0.71 apart and opposite sticks 1.0, so blasts at these distances must
    // be merged.
    const std::vector<glm::vec3> sticks{{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}};
    std::vector<EffectDraw> together;
    for (glm::vec3 s : sticks) together.push_back({EffectKind::Explosion, s, age});
    const std::vector<Particle> merged = effectParticles(together);
    const Parts four = parts(merged);
    EXPECT_LT(four.fire, 2 * one.fire) << "one cloud, not four stacked";
    EXPECT_LT(four.smoke, 2 * one.smoke);
    // Debris is exactly four times that of one blast, because merging must not touch it.
    EXPECT_EQ(four.debris, 4 * one.debris);
    float oneFire = 0, fourFire = 0;
    // Glow times alpha stands for brightness; particles without glow add nothing.
    for (const Particle& p : effectParticles({EffectKind::Explosion, {0, 0, 0}, age})) oneFire += p.glow * p.colour.a;
    for (const Particle& p : merged) fourFire += p.glow * p.colour.a;
    EXPECT_GT(fourFire, 1.5f * oneFire) << "four sticks still burn brighter than one";
    for (glm::vec3 s : sticks) {
        float nearest = 1e9f;
        for (const Particle& p : merged) {
            // Only the ground distance is measured, so flames that have risen still count as
            // reaching a stick.
            if (p.glow > 0.f) nearest = std::min(nearest, glm::distance(glm::vec2(p.position.x, p.position.z),
                                                                        glm::vec2(s.x, s.z)));
        }
        EXPECT_LT(nearest, 0.6f) << "the shared fire reaches every stick";
    }

    struct Case {
        const char* what;
        glm::vec3 second;
        float secondAge;
    };
    // Each case breaks one condition for merging: 4 units apart at the same age, or only 0.5 apart
    // but 0.1 s younger.
    for (const Case& c : {Case{"far apart", {4, 0, 0}, age}, Case{"at different times", {0.5f, 0, 0}, age - 0.1f}}) {
        const Parts two = parts(effectParticles({{EffectKind::Explosion, {0, 0, 0}, age},
                                                 {EffectKind::Explosion, c.second, c.secondAge}}));
        // In the second case the ages are 0.3 and 0.2, so an exact double also needs the particle
        // count to be the same at both.
        EXPECT_EQ(two.fire, 2 * one.fire) << c.what;
        EXPECT_EQ(two.smoke, 2 * one.smoke) << c.what;
    }
    // Same place and same age, so only the kind of effect can keep these two apart.
    const std::vector<EffectDraw> withDust{{EffectKind::Dust, {0, 0, 0}, age}, {EffectKind::Explosion, {0, 0, 0}, age}};
    EXPECT_EQ(effectParticles(withDust).size(),
              effectParticles(withDust[0]).size() + effectParticles(withDust[1]).size())
        << "dust is never folded into a blast";
}

}  // namespace
}  // namespace bt::render

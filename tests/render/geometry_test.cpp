// The generated meshes and the fit of the shadow map, without a graphics card.
#include "engine/render/meshes.h"
#include "engine/render/shadow_fit.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace bt::render {
namespace {

TEST(Meshes, UnitSizedAndWoundOutwards) {
    for (Mesh mesh : {Mesh::Box, Mesh::Cylinder, Mesh::Plane, Mesh::Sphere}) {
        SCOPED_TRACE(static_cast<int>(mesh));
        const MeshData m = buildMesh(mesh);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex replaces both of them.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-5f);
        }
        EXPECT_NEAR(lo.x, -0.5f, 1e-5f);
        EXPECT_NEAR(hi.x, 0.5f, 1e-5f);
        EXPECT_NEAR(lo.z, -0.5f, 1e-5f);
        EXPECT_NEAR(hi.z, 0.5f, 1e-5f);
        // Only the height is checked, not where it sits around zero; a plane has none.
        EXPECT_NEAR(hi.y - lo.y, mesh == Mesh::Plane ? 0.f : 1.f, 1e-5f);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const MeshVertex& a = m.vertices[m.indices[i]];
            const MeshVertex& b = m.vertices[m.indices[i + 1]];
            const MeshVertex& c = m.vertices[m.indices[i + 2]];
            // The cross product points to the side from which a, b, c run counter-clockwise, and
            // its length is twice the triangle's area.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // Comes before the facing check because a triangle without area gives a dot product of
            // 0, which would be reported as facing inwards.
            ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << i / 3 << " has no area";
            // The three normals are summed so that a curved mesh, whose corners differ, is judged
            // by their average direction.
            ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.f) << "triangle " << i / 3 << " faces inwards";
        }
    }
}

Frame towerScene() {
    Frame f;
    f.camera.position = {0, 3, -8};
    f.meshes.push_back({Mesh::Plane, glm::scale(glm::mat4(1.f), glm::vec3(100, 1, 100)), {1, 1, 1, 1}, false});
    for (int floor = 0; floor < 18; ++floor) {
        // Each box is centred half a block above its floor: the top one, floor 17, sits at 0.15 +
        // 5.1 = 5.25 and ends at 5.4, the height the tests below use.
        const glm::mat4 m = glm::translate(glm::mat4(1.f), glm::vec3(0, 0.15f + 0.3f * floor, 0));
        f.meshes.push_back({Mesh::Box, glm::scale(m, glm::vec3(1.83f, 0.3f, 1.83f)), {1, 1, 1, 1}, true});
    }
    return f;
}

bool insideMap(const ShadowView& s, glm::vec3 p) {
    const glm::vec4 c = s.viewProjection * glm::vec4(p, 1.f);
    // After the division by w, a point lies in the map if x, y and z are each between -1 and 1.
    return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(c) / c.w), glm::vec3(1.f)));
}

TEST(ShadowFit, HoldsEveryCasterTightly) {
    const Frame f = towerScene();
    const ShadowView s = fitShadow(f, 16.f / 9.f, 1024);
    ASSERT_TRUE(s.any);
    // The blocks reach 1.83 / 2 = 0.915 to each side, so 0.92 tests corners a hair outside them.
    for (float x : {-0.92f, 0.92f}) {
        for (float y : {0.f, 5.4f}) {
            for (float z : {-0.92f, 0.92f}) EXPECT_TRUE(insideMap(s, {x, y, z})) << x << ' ' << y << ' ' << z;
        }
    }
    // Texel size times texel count is the map's width in world units, under 10 although the ground
    // is 100 wide.
    EXPECT_LT(s.texelSize * 1024, 10.f) << "the wide ground must not spread the map";
    EXPECT_TRUE(insideMap(s, {0, 0, 0})) << "the ground under the tower receives";
}

// The game's ground is a wide slab, a box with nothing under it.
Frame towerOnSlab() {
    Frame f = towerScene();
    // One unit thick and centred at -0.5, so its top lies at 0, where the tower stands.
    f.meshes[0] = {Mesh::Box, glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(0, -0.5f, 0)), glm::vec3(80, 1, 80)),
                   {1, 1, 1, 1}, false};
    return f;
}

TEST(ShadowFit, AGroundSlabReceivesWithoutSpreadingTheMap) {
    const Frame f = towerOnSlab();
    const std::vector<bool> casts = shadowCasters(f);
    EXPECT_FALSE(casts[0]) << "nothing lies under the ground";
    EXPECT_TRUE(casts[1]) << "the bottom block stands on it, sunk a hair";
    const ShadowView s = fitShadow(f, 16.f / 9.f, 1024);
    ASSERT_TRUE(s.any);
    EXPECT_LT(s.texelSize * 1024, 10.f);
    EXPECT_TRUE(insideMap(s, {0.92f, 5.4f, 0.92f}));
}

TEST(ShadowFit, ASolidWithSomethingUnderItStillCasts) {
    struct Case {
        const char* name;
        glm::vec3 lightDirection;
        float slabY;  // the slab's centre; the tower stands on 0
        bool casts;
    };
    // The roof spans 6.5 to 7.5, clear of the tower's top at 5.4. With the light coming from
    // below, the tower is behind the ground as the light sees it, so the ground has to cast.
    for (const Case& c : {Case{"a roof over the tower", {0.3f, -1, 0.2f}, 7.f, true},
                          Case{"the ground under a sun from below", {0, 1, 0}, -0.5f, true},
                          Case{"the ground under a sun from above", {0.3f, -1, 0.2f}, -0.5f, false}}) {
        SCOPED_TRACE(c.name);
        Frame f = towerOnSlab();
        f.lightDirection = c.lightDirection;
        // Column 3 of a glm matrix is the translation, so this moves the slab and leaves its size
        // alone.
        f.meshes[0].model[3].y = c.slabY;
        EXPECT_EQ(shadowCasters(f)[0], c.casts);
    }
}

TEST(ShadowFit, NoCasterOrNoneInViewMeansNoShadowPass) {
    Frame f = towerScene();
    // Keeps only the first mesh, the ground plane.
    f.meshes.resize(1);
    EXPECT_FALSE(fitShadow(f, 1.f, 1024).any) << "a lone plane casts nothing";
    f = towerScene();
    f.camera.position = {0, 3, 300};
    EXPECT_FALSE(fitShadow(f, 1.f, 1024).any) << "the tower is far behind the camera";
}

TEST(ShadowFit, AZeroLightDirectionShinesStraightDown) {
    Frame f = towerScene();
    // Normalising a zero vector would give NaN, which would spread through the matrix; the finite
    // check below looks for that.
    f.lightDirection = glm::vec3(0);
    const ShadowView s = fitShadow(f, 1.f, 1024);
    ASSERT_TRUE(s.any);
    EXPECT_TRUE(std::isfinite(s.viewProjection[0][0]));
    EXPECT_TRUE(insideMap(s, {0.9f, 5.f, 0.9f}));
}

}  // namespace
}  // namespace bt::render

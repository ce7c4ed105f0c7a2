/*
 * Builds each shape as a vertex list plus 16-bit triangle indices, with buildMesh choosing the
 * builder. Flat faces go through addQuad, while round ones place their points with around and
 * stitch neighbouring segments together. Vertices are shared only where the normal is the same, so
 * edges between faces stay sharp and curved sides shade smoothly.
 */
#include "engine/render/meshes.h"

#include <glm/gtc/constants.hpp>

namespace bt::render {

namespace {

constexpr int roundSegments = 32;
constexpr int sphereRings = 16;

// u and v are half edges, so the quad measures 2u by 2v. Its triangles run counter-clockwise seen
// from the side u x v points to, so that product must point the same way as normal or the face is
// wound backwards.
void addQuad(MeshData& m, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
    const auto base = static_cast<std::uint16_t>(m.vertices.size());
    m.vertices.push_back({centre - u - v, normal});
    m.vertices.push_back({centre + u - v, normal});
    m.vertices.push_back({centre + u + v, normal});
    m.vertices.push_back({centre - u + v, normal});
    for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(static_cast<std::uint16_t>(base + i));
}

MeshData box() {
    MeshData m;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float sign : {1.f, -1.f}) {
            const glm::vec3 n = axes[a] * sign;
            const glm::vec3 u = axes[(a + 1) % 3] * 0.5f;
            // With v = n x u, u x v points along n for either sign, so opposite faces both wind
            // outwards.
            addQuad(m, n * 0.5f, u, glm::cross(n, u), n);
        }
    }
    return m;
}

MeshData plane() {
    MeshData m;
    addQuad(m, glm::vec3(0), glm::vec3(0, 0, 0.5f), glm::vec3(0.5f, 0, 0), glm::vec3(0, 1, 0));
    return m;
}

// Minus sine makes rising segments run counter-clockwise seen from above: segment 0 lies at +x,
// segment 8 at -z. The winding in cylinder and sphere relies on this.
glm::vec3 around(int segment, float radius, float y) {
    const float a = glm::two_pi<float>() * static_cast<float>(segment) / roundSegments;
    return {radius * std::cos(a), y, -radius * std::sin(a)};
}

MeshData cylinder() {
    MeshData m;
    // One extra pair repeats segment 0 at the seam, so the side's indices need no wrap-around.
    for (int s = 0; s <= roundSegments; ++s) {
        const glm::vec3 n = around(s, 1.f, 0.f);
        m.vertices.push_back({around(s, 0.5f, -0.5f), n});
        m.vertices.push_back({around(s, 0.5f, 0.5f), n});
    }
    for (int s = 0; s < roundSegments; ++s) {
        const int b = 2 * s;
        for (int i : {b, b + 2, b + 3, b, b + 3, b + 1}) m.indices.push_back(static_cast<std::uint16_t>(i));
    }
    // The caps need vertices of their own because their normals point along y, not outwards.
    for (float y : {0.5f, -0.5f}) {
        const glm::vec3 n(0, y * 2, 0);
        const auto centre = static_cast<std::uint16_t>(m.vertices.size());
        m.vertices.push_back({glm::vec3(0, y, 0), n});
        for (int s = 0; s < roundSegments; ++s) m.vertices.push_back({around(s, 0.5f, y), n});
        for (int s = 0; s < roundSegments; ++s) {
            const auto a = static_cast<std::uint16_t>(centre + 1 + s);
            const auto b = static_cast<std::uint16_t>(centre + 1 + (s + 1) % roundSegments);
            if (y > 0) {
                m.indices.insert(m.indices.end(), {centre, a, b});
            } else {
                // Seen from below the rim runs clockwise, so the order is swapped.
                m.indices.insert(m.indices.end(), {centre, b, a});
            }
        }
    }
    return m;
}

MeshData sphere() {
    MeshData m;
    for (int r = 0; r <= sphereRings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / sphereRings;
        for (int s = 0; s <= roundSegments; ++s) {
            const glm::vec3 n = around(s, std::sin(polar), std::cos(polar));
            m.vertices.push_back({n * 0.5f, n});
        }
    }
    // Each ring holds 33 vertices, seam included; 17 rings make 561, well within 16-bit indices.
    const int row = roundSegments + 1;
    for (int r = 0; r < sphereRings; ++r) {
        for (int s = 0; s < roundSegments; ++s) {
            const int a = r * row + s;
            const int b = a + row;
            // At the poles one triangle of each pair has shrunk to a line.
            if (r + 1 < sphereRings)
                for (int i : {a, b, b + 1}) m.indices.push_back(static_cast<std::uint16_t>(i));
            if (r > 0)
                for (int i : {a, b + 1, a + 1}) m.indices.push_back(static_cast<std::uint16_t>(i));
        }
    }
    return m;
}

}  // namespace

MeshData buildMesh(Mesh mesh) {
    switch (mesh) {
        case Mesh::Box: return box();
        case Mesh::Cylinder: return cylinder();
        case Mesh::Plane: return plane();
        case Mesh::Sphere: return sphere();
    }
    // A value outside the enum falls back to a box.
    return box();
}

bool isClosed(Mesh mesh) { return mesh != Mesh::Plane; }

bool isFlatFaced(Mesh mesh) { return mesh == Mesh::Box || mesh == Mesh::Plane; }

}  // namespace bt::render

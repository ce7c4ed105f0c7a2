#pragma once
// The unit shapes every lit object is drawn from, built in code.
#include "engine/render/frame.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace bt::render {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Counter-clockwise triangles seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// Box and cylinder (axis y) span -0.5..0.5, the sphere has radius 0.5, the plane is
// 1 x 1 in x/z facing +y.
MeshData buildMesh(Mesh mesh);

// False for the plane, which is seen from both sides and so cannot be culled.
bool isClosed(Mesh mesh);
// Every face flat, each vertex carrying its face's normal.
bool isFlatFaced(Mesh mesh);

}  // namespace bt::render

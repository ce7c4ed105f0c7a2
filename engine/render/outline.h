#pragma once
// The selection outline: a bright band around the whole silhouette of a chosen mesh,
// drawn over the finished 3D scene so it shows even where other meshes hide part of
// the mesh. It only adds the band: the mesh's own colour and lighting stay as they are.
#include "engine/render/frame.h"
#include "engine/render/shader_program.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace bt::render {

class OutlinePass {
public:
    struct Buffers {
        unsigned vao = 0;
        int count = 0;  // indices, unsigned shorts
    };
    using MeshLookup = std::function<Buffers(Mesh)>;

    // Needs the context to be current. False and the compiler's complaint in message.
    bool build(std::string& message);

    // Draws the band around each mesh, about three pixels wide at any distance. Expects
    // premultiplied blending on; leaves the depth test on with LESS and depth writes off,
    // and overwrites the depth where it draws (nothing 3D is drawn after it).
    void draw(const std::vector<MeshDraw>& outlined, const glm::mat4& viewProjection, const CameraView& camera,
              int screenHeight, const MeshLookup& meshes) const;

    static constexpr glm::vec4 colour{1.f, 0.82f, 0.2f, 1.f};

private:
    ShaderProgram program_;
    int modelViewProjection_ = -1, colour_ = -1;
};

}  // namespace bt::render

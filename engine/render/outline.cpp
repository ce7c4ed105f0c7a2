#include "engine/render/outline.h"

#include "engine/render/gl.h"
#include "engine/render/shaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace bt::render {

namespace {

// Every fragment lands on the near plane: the mesh's own footprint first claims the
// depth buffer, so the band drawn next can only fall outside it.
const char* const outlineVertex = R"(
in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const outlineFragment = R"(
uniform vec4 uColour;
out vec4 fragColour;
void main() {
    fragColour = uColour;
    gl_FragDepth = 0.0;
}
)";

constexpr float bandPixels = 3.f;

}  // namespace

bool OutlinePass::build(std::string& message) {
    if (!program_.build("outline", outlineVertex, outlineFragment, {{"aPosition", shaders::position}}, message)) return false;
    modelViewProjection_ = program_.uniform("uModelViewProjection");
    colour_ = program_.uniform("uColour");
    return true;
}

void OutlinePass::draw(const std::vector<MeshDraw>& outlined, const glm::mat4& viewProjection, const CameraView& camera,
                       int screenHeight, const MeshLookup& meshes) const {
    if (outlined.empty() || screenHeight <= 0) return;
    program_.use();
    gl::Enable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::DepthMask(GL_TRUE);
    const float worldPerPixel = 2.f * std::tan(glm::radians(camera.fovDegrees) / 2.f) / static_cast<float>(screenHeight);
    for (const MeshDraw& m : outlined) {
        const Buffers b = meshes(m.mesh);
        gl::BindVertexArray(b.vao);

        // The footprint: clear colour under premultiplied blending writes depth alone.
        gl::DepthFunc(GL_ALWAYS);
        const glm::vec4 clear(0.f);
        gl::Uniform4fv(colour_, 1, glm::value_ptr(clear));
        const glm::mat4 mvp = viewProjection * m.model;
        gl::UniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, glm::value_ptr(mvp));
        gl::DrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_SHORT, nullptr);

        // The band: the mesh grown by the same world margin on every side.
        const float distance = glm::distance(glm::vec3(m.model[3]), camera.position);
        const float margin = bandPixels * worldPerPixel * distance;
        glm::vec3 grow(1.f);
        for (int axis = 0; axis < 3; ++axis) {
            const float size = glm::length(glm::vec3(m.model[axis]));
            if (size > 1e-6f) grow[axis] = (size + 2.f * margin) / size;
        }
        const glm::mat4 grown = viewProjection * glm::scale(m.model, grow);
        gl::DepthFunc(GL_LESS);
        gl::Uniform4fv(colour_, 1, glm::value_ptr(colour));
        gl::UniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, glm::value_ptr(grown));
        gl::DrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_SHORT, nullptr);
    }
    gl::DepthMask(GL_FALSE);
}

}  // namespace bt::render

#pragma once
// What the renderer draws in one frame. The engine core fills it from the scene's
// objects; the renderer knows nothing of objects or behaviours.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace bt::render {

using TextureId = std::uint32_t;  // 0 = none

enum class Mesh : std::uint8_t { Box, Cylinder, Plane, Sphere };

// A lit, shadow-casting mesh; unit-sized (box and cylinder span -0.5..0.5, the plane
// lies in x/z), scaled by the model matrix.
struct MeshDraw {
    Mesh mesh = Mesh::Box;
    glm::mat4 model{1.f};
    glm::vec4 colour{1.f};
    bool wood = false;  // colour tints a procedural wood grain; opacity below 1 dissolves it
    float grain = 0;    // 0..1: which piece of wood it was cut from (where its rings lie, their turn, a tint)
    bool operator==(const MeshDraw&) const = default;
};

// A textured quad in the world facing its own +z (an object that displays a sprite).
struct SpriteDraw {
    glm::mat4 model{1.f};
    TextureId texture = 0;
    glm::vec4 tint{1.f};
    bool operator==(const SpriteDraw&) const = default;
};

// A text printed in the world, facing its own +z like a sprite; lineHeight in world units.
struct SurfaceTextDraw {
    glm::mat4 model{1.f};
    std::string text;
    float lineHeight = 0.1f;
    glm::vec4 colour{1.f};
    bool operator==(const SurfaceTextDraw&) const = default;
};

enum class EffectKind : std::uint8_t { Dust, Explosion };

// A short particle burst; age in seconds of game time since it was spawned.
struct EffectDraw {
    EffectKind kind = EffectKind::Dust;
    glm::vec3 position{0.f};
    float age = 0.f;
    bool operator==(const EffectDraw&) const = default;
};

struct CameraView {
    glm::vec3 position{0.f, 1.f, -5.f};
    glm::quat rotation{1, 0, 0, 0};  // looks along its own +z, up is its own +y
    float fovDegrees = 60.f;         // vertical
    bool operator==(const CameraView&) const = default;
};

// The camera's own axes are right (+x), up (+y) and forward (+z), as the scenes are laid
// out; OpenGL looks down -z, hence the mirror in z.
inline glm::mat4 viewMatrix(const CameraView& c) {
    glm::mat4 cameraToWorld = glm::mat4_cast(c.rotation);
    cameraToWorld[3] = glm::vec4(c.position, 1.f);
    glm::mat4 mirror(1.f);
    mirror[2][2] = -1.f;
    return mirror * glm::inverse(cameraToWorld);
}
// The field of view is the vertical one on a landscape screen; a narrower screen (a
// phone held upright) keeps the landscape's width in view and sees more above and below,
// so a scene laid out for landscape stays whole.
inline glm::mat4 projectionMatrix(const CameraView& c, float aspect) {
    constexpr float landscape = 16.f / 9.f;
    float fovy = glm::radians(c.fovDegrees);
    if (aspect > 0.f && aspect < landscape)
        fovy = std::min(2.f * std::atan(std::tan(fovy / 2.f) * landscape / aspect), glm::radians(170.f));
    return glm::perspective(fovy, aspect, 0.05f, 200.f);
}

enum class Align : std::uint8_t { Left, Centre, Right };

// One interface element in screen pixels (origin top left), drawn in list order.
struct UiDraw {
    enum class Kind : std::uint8_t { Rect, Text } kind = Kind::Rect;
    float x = 0, y = 0, w = 0, h = 0;
    glm::vec4 colour{1.f};
    TextureId texture = 0;  // Rect: 0 draws a flat colour
    std::string text;       // Text: UTF-8, '\n' breaks lines
    float fontPixels = 24;  // Text: glyph height
    Align align = Align::Centre;
    bool operator==(const UiDraw&) const = default;
};

struct Frame {
    glm::vec4 clearColour{0.55f, 0.7f, 0.85f, 1.f};
    glm::vec3 lightDirection{-0.4f, -1.f, 0.3f};  // towards which the light shines
    CameraView camera;
    std::vector<MeshDraw> meshes;
    std::vector<MeshDraw> outlined;  // also in meshes; they get the selection outline
    std::vector<SpriteDraw> sprites;
    std::vector<SurfaceTextDraw> surfaceTexts;
    std::vector<EffectDraw> effects;
    std::vector<UiDraw> ui;  // after the 3D scene, in order
    // Equal frames look the same on the same screen: textures never change once made.
    bool operator==(const Frame&) const = default;
};

}  // namespace bt::render

#pragma once
// The sun's view for the shadow map: an orthographic box along the light that holds
// every shadow the camera can see, kept tight so blocks get enough shadow texels.
#include "engine/render/frame.h"

#include <glm/glm.hpp>

#include <vector>

namespace bt::render {

struct ShadowView {
    glm::mat4 viewProjection{1.f};  // world to the map's clip space
    float texelSize = 0;            // world units per shadow texel
    bool any = false;               // false when nothing in view can cast a shadow
};

inline constexpr float shadowDistance = 40.f;  // beyond this from the camera, no shadows

glm::mat4 cameraView(const CameraView& camera);
glm::mat4 cameraProjection(const CameraView& camera, float aspect);

// Which of the frame's meshes throw a shadow onto something, one flag per mesh.
std::vector<bool> shadowCasters(const Frame& frame);

ShadowView fitShadow(const Frame& frame, float aspect, int mapSize);

}  // namespace bt::render

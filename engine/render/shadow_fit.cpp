#include "engine/render/shadow_fit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bt::render {

namespace {

constexpr float nearPlane = 0.05f;  // as the camera's projection

struct Box {
    glm::vec3 lo{std::numeric_limits<float>::max()};
    glm::vec3 hi{std::numeric_limits<float>::lowest()};
    void add(glm::vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool empty() const { return lo.x > hi.x; }
};

Box unitBoxIn(const glm::mat4& m) {
    Box b;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        b.add(glm::vec3(m * glm::vec4(corner, 1.f)));
    }
    return b;
}

glm::vec3 lightDirection(const Frame& frame) {
    const float len = glm::length(frame.lightDirection);
    return len > 1e-6f ? frame.lightDirection / len : glm::vec3(0, -1, 0);
}

bool isDegenerate(const glm::mat4& m) { return std::abs(glm::determinant(glm::mat3(m))) < 1e-12f; }

}  // namespace

std::vector<bool> shadowCasters(const Frame& frame) {
    std::vector<bool> casts(frame.meshes.size(), false);
    std::vector<Box> boxes;
    boxes.reserve(frame.meshes.size());
    // The two lowest bottoms of what is seen, so each mesh knows the lowest of the others.
    float lowest = std::numeric_limits<float>::max(), nextLowest = lowest;
    std::size_t lowestAt = frame.meshes.size();
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& m = frame.meshes[i];
        boxes.push_back(unitBoxIn(m.model));
        if (!(m.colour.a > 0.f) || isDegenerate(m.model)) continue;
        const float bottom = boxes.back().lo.y;
        if (bottom < lowest) {
            nextLowest = lowest;
            lowest = bottom;
            lowestAt = i;
        } else if (bottom < nextLowest) {
            nextLowest = bottom;
        }
    }
    // Under a sun from above, a solid that nothing else reaches below the top of (the
    // ground slab) shades nothing; counting it would spread the map over the whole
    // ground and coarsen every shadow that is seen. Planes lie flat under everything,
    // so they only receive. Blocks resting on the slab sink into it by a hair.
    const bool sunFromAbove = lightDirection(frame).y < 0.f;
    constexpr float resting = 0.02f;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& m = frame.meshes[i];
        if (m.mesh == Mesh::Plane || !(m.colour.a > 0.f) || isDegenerate(m.model)) continue;
        const float othersLowest = i == lowestAt ? nextLowest : lowest;
        casts[i] = !sunFromAbove || othersLowest < boxes[i].hi.y - resting;
    }
    return casts;
}

glm::mat4 cameraView(const CameraView& camera) { return viewMatrix(camera); }

glm::mat4 cameraProjection(const CameraView& camera, float aspect) {
    CameraView clamped = camera;
    clamped.fovDegrees = std::clamp(camera.fovDegrees, 1.f, 179.f);
    return projectionMatrix(clamped, aspect > 0.f ? aspect : 1.f);
}

ShadowView fitShadow(const Frame& frame, float aspect, int mapSize) {
    const glm::vec3 dir = lightDirection(frame);
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 light = glm::lookAt(glm::vec3(0), dir, up);

    const std::vector<bool> casts = shadowCasters(frame);
    Box casters, everything;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const Box b = unitBoxIn(light * frame.meshes[i].model);
        everything.add(b.lo);
        everything.add(b.hi);
        if (casts[i]) {
            casters.add(b.lo);
            casters.add(b.hi);
        }
    }
    ShadowView out;
    if (casters.empty()) return out;

    // What the camera sees out to the shadow distance, as the light sees it.
    const glm::mat4 toLight = light * glm::inverse(cameraView(frame.camera));
    const float fov = glm::radians(std::clamp(frame.camera.fovDegrees, 1.f, 179.f));
    const float ty = std::tan(fov * 0.5f);
    const float tx = ty * (aspect > 0.f ? aspect : 1.f);
    Box seen;
    for (float d : {nearPlane, shadowDistance}) {
        for (float sx : {-1.f, 1.f}) {
            for (float sy : {-1.f, 1.f}) seen.add(glm::vec3(toLight * glm::vec4(sx * tx * d, sy * ty * d, -d, 1.f)));
        }
    }

    const glm::vec2 lo = glm::max(glm::vec2(casters.lo), glm::vec2(seen.lo));
    const glm::vec2 hi = glm::min(glm::vec2(casters.hi), glm::vec2(seen.hi));
    if (lo.x >= hi.x || lo.y >= hi.y) return out;

    // A square of whole units moved in whole texels, so shadow edges hold still while
    // the camera turns.
    const float extent = std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) + 0.5f);
    out.texelSize = extent / static_cast<float>(mapSize);
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 origin = glm::floor((centre - extent * 0.5f) / out.texelSize) * out.texelSize;
    const float margin = 1.f;
    const glm::mat4 ortho = glm::ortho(origin.x, origin.x + extent, origin.y, origin.y + extent,
                                       -everything.hi.z - margin, -everything.lo.z + margin);
    out.viewProjection = ortho * light;
    out.any = true;
    return out;
}

}  // namespace bt::render

#pragma once
// A screen of any size that draws nothing but keeps the last frame the engine built for
// it, and the screen point where a world point is seen from the scene's camera.
#include "engine/core/devices/backends.h"
#include "engine/render/frame.h"
#include "platform/rendering.h"
#include "platform/transforms.h"

namespace bt::testing {

class PhoneScreen final : public engine::Screen {
public:
    PhoneScreen(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    std::uint32_t makeTexture(const std::function<content::Picture()>&) override { return 0; }
    bool present(const std::function<void(render::Frame&)>& build) override {
        last = {};
        build(last);
        return true;
    }
    void presentAgain() override {}
    render::Frame last;

private:
    int w_, h_;
};

// Pixels of a w x h screen.
inline Vec2 seenAt(Vec3 world, float w, float h) {
    ObjectRef cam = currentCamera();
    Quat q = rotation(cam);
    Vec3 p = position(cam);
    render::CameraView view{{p.x, p.y, p.z}, {q.w, q.x, q.y, q.z}, fieldOfView(cam)};
    glm::vec4 c = render::projectionMatrix(view, w / h) * render::viewMatrix(view) * glm::vec4(world.x, world.y, world.z, 1);
    return {(c.x / c.w + 1) / 2 * w, (1 - c.y / c.w) / 2 * h};
}

}  // namespace bt::testing

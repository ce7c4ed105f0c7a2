#pragma once
// Where things are on the screen: its size, the scale of the interface, each widget's
// rectangle from its layout in reference pixels, and the camera the scene is seen through.
#include "engine/core/backends.h"
#include "engine/core/world.h"

#include <glm/vec3.hpp>

#include <optional>

namespace bt::engine {

class ScreenLayout {
public:
    // Both must outlive the layout.
    ScreenLayout(const World& world, const Screen& screen) : world_(world), screen_(screen) {}

    int width() const { return screen_.width(); }  // pixels
    int height() const { return screen_.height(); }
    // Screen pixels per reference pixel: the reference resolution fitted inside the screen.
    float uiScale() const;
    void setReferenceResolution(float w, float h) { referenceW_ = w; referenceH_ = h; }
    // Screen pixels; an object that is no widget reads as its parent's rectangle, or the screen.
    Rect widgetRect(ObjectRef ref) const;
    ObjectRef currentCamera() const;  // the first active object with a camera; none without
    // The line seen through a screen point, from the near to the far plane of the current
    // camera; none without a camera.
    struct Ray { glm::vec3 from, to; };
    std::optional<Ray> rayThrough(float x, float y) const;

private:
    const World& world_;
    const Screen& screen_;
    float referenceW_ = 1280, referenceH_ = 720;
};

}  // namespace bt::engine

#pragma once
// Where things are on the screen: its size, the part of it clear of notches and rounded
// corners, the scale of the interface, each widget's rectangle from its layout in
// reference pixels and the area that takes its presses, and the camera the scene is seen
// through.
#include "engine/core/devices/backends.h"
#include "engine/core/world/world.h"

#include <glm/vec3.hpp>

#include <optional>

namespace bt::engine {

// The edges of the screen that a phone's notch, rounded corners or gesture bar cover,
// as fractions of the screen's width (left, right) and height (top, bottom).
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class ScreenLayout {
public:
    // Both must outlive the layout.
    ScreenLayout(const World& world, const Screen& screen) : world_(world), screen_(screen) {}

    int width() const { return screen_.width(); }  // pixels
    int height() const { return screen_.height(); }
    // Screen pixels per reference pixel: the reference resolution fitted inside the screen.
    float uiScale() const;
    // The device's covered edges, for every screen of the process (none on a desktop).
    static void setSafeInsets(SafeInsets insets);
    static SafeInsets safeInsets();
    Rect screenRect() const;
    Rect safeRect() const;  // the screen less its covered edges
    // Screen pixels; an object that is no widget reads as its parent's rectangle, or the
    // screen. Widgets laid out on the screen itself keep to its safe part; one stretched
    // over it (a backdrop, a fade) covers all of it.
    Rect widgetRect(ObjectRef ref) const;
    // Where a press lands on the widget: its rectangle, grown about its centre to at least
    // a fingertip's size (minimumTouch reference pixels each way, or its own wider area).
    Rect touchRect(ObjectRef ref) const;
    static constexpr float minimumTouch = 88;
    ObjectRef currentCamera() const;  // the first active object with a camera; none without
    // The line seen through a screen point, from the near to the far plane of the current
    // camera; none without a camera.
    struct Ray { glm::vec3 from, to; };
    std::optional<Ray> rayThrough(float x, float y) const;

private:
    const World& world_;
    const Screen& screen_;
    static constexpr float referenceW_ = 1280, referenceH_ = 720;  // the size the scenes are laid out for
};

// r grown about its centre to at least w by h pixels.
Rect grownTo(Rect r, float w, float h);

}  // namespace bt::engine

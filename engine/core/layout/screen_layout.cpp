/*
 * Turns layouts in reference pixels into rectangles in screen pixels, and screen points into rays
 * through the scene. Rectangles are worked out on each call by climbing the parents, so nothing
 * has to be refreshed when the screen or a widget changes. The safe insets are shared by all
 * layouts of the process.
 */
#include "engine/core/layout/screen_layout.h"

#include "engine/render/frame.h"

#include <algorithm>

namespace bt::engine {

namespace {
SafeInsets deviceInsets;  // one device per process
// The cap keeps two opposite insets from meeting: at 0.45 each, a tenth of the screen is still
// left between them.
float fraction(float f) { return std::clamp(f, 0.f, 0.45f); }
}  // namespace

void ScreenLayout::setSafeInsets(SafeInsets insets) {
    deviceInsets = {fraction(insets.left), fraction(insets.top), fraction(insets.right), fraction(insets.bottom)};
}

SafeInsets ScreenLayout::safeInsets() { return deviceInsets; }

float ScreenLayout::uiScale() const {
    return std::min(static_cast<float>(width()) / referenceW_, static_cast<float>(height()) / referenceH_);
}

Rect ScreenLayout::screenRect() const { return {0, 0, static_cast<float>(width()), static_cast<float>(height())}; }

Rect ScreenLayout::safeRect() const {
    Rect s = screenRect();
    float l = deviceInsets.left * s.w, t = deviceInsets.top * s.h;
    return {l, t, s.w * (1 - deviceInsets.right) - l, s.h * (1 - deviceInsets.bottom) - t};
}

Rect ScreenLayout::widgetRect(ObjectRef ref) const {
    const Object* o = world_.get(ref);
    const Object* p = o ? world_.get(o->parent) : nullptr;
    bool nested = p && p->widget;
    // A stretched widget, or an object that is no widget, takes the nearest widget parent's
    // rectangle; with no such parent it gets the whole screen, not the safe part.
    if (!o || !o->widget || o->widget->layout.stretch) return nested ? widgetRect(o->parent) : screenRect();
    Rect parent = nested ? widgetRect(o->parent) : safeRect();
    const content::Layout& l = o->widget->layout;
    float s = uiScale();
    float w = l.size.x * s, h = l.size.y * s;
    // The anchor is a fraction of the parent and the pivot a fraction of the widget itself. At
    // scale 1, a 200 wide widget with anchor and pivot 0.5 in a 1280 wide parent starts at 640 -
    // 100 = 540.
    float ax = parent.x + l.anchor.x * parent.w + l.offset.x * s;
    float ay = parent.y + l.anchor.y * parent.h + l.offset.y * s;
    return {ax - l.pivot.x * w, ay - l.pivot.y * h, w, h};
}

Rect grownTo(Rect r, float w, float h) {
    w = std::max(r.w, w);
    h = std::max(r.h, h);
    return {r.x - (w - r.w) / 2, r.y - (h - r.h) / 2, w, h};
}

Rect ScreenLayout::touchRect(ObjectRef ref) const {
    const Object* o = world_.get(ref);
    Vec2 wider = o && o->widget ? o->widget->touch : Vec2{};
    float s = uiScale();
    return grownTo(widgetRect(ref), std::max(minimumTouch, wider.x) * s, std::max(minimumTouch, wider.y) * s);
}

ObjectRef ScreenLayout::currentCamera() const {
    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (o && o->camera && world_.activeInScene(r)) return r;
    }
    return {};
}

std::optional<ScreenLayout::Ray> ScreenLayout::rayThrough(float x, float y) const {
    ObjectRef camera = currentCamera();
    const Object* c = world_.get(camera);
    if (!c) return std::nullopt;
    render::CameraView view{world_.worldPosition(camera), world_.worldRotation(camera), c->camera->fieldOfView};
    float w = static_cast<float>(width()), h = static_cast<float>(height());
    glm::mat4 inv = glm::inverse(render::projectionMatrix(view, w / h) * render::viewMatrix(view));
    // Maps pixels to -1..1 with y turned over, since pixel rows count downwards: the top left
    // corner becomes (-1, 1).
    float nx = 2.f * x / w - 1.f, ny = 1.f - 2.f * y / h;
    glm::vec4 nearP = inv * glm::vec4(nx, ny, -1.f, 1.f), farP = inv * glm::vec4(nx, ny, 1.f, 1.f);
    return Ray{glm::vec3(nearP) / nearP.w, glm::vec3(farP) / farP.w};
}

}  // namespace bt::engine

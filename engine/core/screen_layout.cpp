/*
 * Computes widget rectangles from the parent down and turns screen points into world rays through
 * the first active camera, reading the world and screen afresh on each call.
 */
#include "engine/core/screen_layout.h"

#include "engine/render/frame.h"

#include <algorithm>

namespace bt::engine {

float ScreenLayout::uiScale() const {
    // The smaller ratio keeps the whole reference area visible: with 1280 by 720, a 1920 by 720
    // screen gives min(1.5, 1) = 1.
    return std::min(static_cast<float>(width()) / referenceW_, static_cast<float>(height()) / referenceH_);
}

Rect ScreenLayout::widgetRect(ObjectRef ref) const {
    const Object* o = world_.get(ref);
    Rect parent{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    if (o && world_.get(o->parent) && world_.get(o->parent)->widget) parent = widgetRect(o->parent);
    if (!o || !o->widget) return parent;
    const content::Layout& l = o->widget->layout;
    if (l.stretch) return parent;
    float s = uiScale();
    float w = l.size.x * s, h = l.size.y * s;
    float ax = parent.x + l.anchor.x * parent.w + l.offset.x * s;
    float ay = parent.y + l.anchor.y * parent.h + l.offset.y * s;
    // The pivot is the point of the widget placed on the anchor: width 200, pivot 0.5 and ax 640
    // give a left edge of 540.
    return {ax - l.pivot.x * w, ay - l.pivot.y * h, w, h};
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
    // Pixels to the -1 to 1 range, with y flipped because screen y grows downwards.
    float nx = 2.f * x / w - 1.f, ny = 1.f - 2.f * y / h;
    glm::vec4 nearP = inv * glm::vec4(nx, ny, -1.f, 1.f), farP = inv * glm::vec4(nx, ny, 1.f, 1.f);
    // Undoes the perspective: the inverse matrix leaves a w other than 1.
    return Ray{glm::vec3(nearP) / nearP.w, glm::vec3(farP) / farP.w};
}

}  // namespace bt::engine

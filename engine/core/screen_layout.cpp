#include "engine/core/screen_layout.h"

#include <algorithm>

namespace bt::engine {

float ScreenLayout::uiScale() const {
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
    return {ax - l.pivot.x * w, ay - l.pivot.y * h, w, h};
}

ObjectRef ScreenLayout::currentCamera() const {
    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (o && o->camera && world_.activeInScene(r)) return r;
    }
    return {};
}

}  // namespace bt::engine

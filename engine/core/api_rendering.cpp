// Looks as the game sees them: materials, sprites, the camera, immediate-mode drawing.
// Changes are traced only when they change something.
#include "engine/core/frame_builder.h"
#include "engine/core/screen_layout.h"
#include "engine/core/traced_looks.h"
#include "platform/rendering.h"

namespace bt {

using engine::here;
using engine::Trace;
using engine::traceColour;
using engine::traceSprite;

namespace {
engine::Object* get(ObjectRef r) { return here().object(r); }
}  // namespace

// White also stands for a missing object or one without a mesh, so the answer alone does not prove
// that there is a material.
Colour materialColour(ObjectRef object) {
    const engine::Object* o = get(object);
    return o && o->mesh ? o->mesh->colour : colours::white;
}

void setMaterialColour(ObjectRef object, Colour colour) {
    engine::Object* o = get(object);
    // The comparison comes before the write, so a behaviour may set the same colour every frame
    // without filling the trace.
    if (!o || !o->mesh || o->mesh->colour == colour) return;
    o->mesh->colour = colour;
    traceColour(here(), *o, colour);
}

void setSelectionOutline(ObjectRef object) {
    // There is a single outlined reference: outlining a second object drops the first, and an
    // empty reference clears it.
    if (here().frames) here().frames->outlined = object;
}

void leaveFadingCopy(ObjectRef object, float seconds) {
    if (here().frames) here().frames->addFadingCopy(object, seconds);
}

// Acts only on an object that already has a sprite part; it never adds one.
void setDisplayedSprite(ObjectRef object, Sprite sprite) {
    engine::Object* o = get(object);
    if (!o || !o->sprite || o->sprite->sprite == sprite) return;
    o->sprite->sprite = sprite;
    traceSprite(here(), *o, sprite);
}

void setSpriteVisible(ObjectRef object, bool visible) {
    // Unlike the sprite itself, visibility changes leave no trace event.
    if (engine::Object* o = get(object); o && o->sprite) o->sprite->visible = visible;
}

ObjectRef currentCamera() { return here().layout ? here().layout->currentCamera() : ObjectRef{}; }

// 0 means that the reference leads to no camera, so check for it before dividing by the angle or
// its tangent.
float fieldOfView(ObjectRef camera) {
    const engine::Object* o = get(camera);
    return o && o->camera ? o->camera->fieldOfView : 0.f;
}

// The angle is stored as given, with no limits applied. An equal value returns early and is not
// traced.
void setFieldOfView(ObjectRef camera, float degrees) {
    engine::Object* o = get(camera);
    if (!o || !o->camera || o->camera->fieldOfView == degrees) return;
    o->camera->fieldOfView = degrees;
    here().emit("fov", Trace::Event().str("object", o->name).num("value", degrees));
}

Colour drawTint() { return here().frames ? here().frames->drawTint : colours::white; }
// Tint and order are state held by the frame builder, not arguments of drawScreenSprite, so set
// them before the draws they are meant for.
void setDrawTint(Colour tint) { if (here().frames) here().frames->drawTint = tint; }
void setDrawOrder(int order) { if (here().frames) here().frames->drawOrder = order; }
void drawScreenSprite(Rect pixels, Sprite sprite) { if (here().frames) here().frames->addScreenDraw(pixels, sprite); }
int screenWidth() { return here().layout ? here().layout->width() : 0; }
int screenHeight() { return here().layout ? here().layout->height() : 0; }

}  // namespace bt

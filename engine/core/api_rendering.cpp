// Looks as the game sees them: materials, sprites, the camera, immediate-mode drawing.
// Changes are traced only when they change something.
#include "engine/core/traced_looks.h"
#include "platform/rendering.h"

namespace bt {

using engine::Engine;
using engine::Trace;
using engine::traceColour;
using engine::traceSprite;

namespace {
engine::Object* get(ObjectRef r) { return engine::runningObject(r); }
Engine& eng() { return Engine::current(); }
}  // namespace

Colour materialColour(ObjectRef object) {
    const engine::Object* o = get(object);
    return o && o->mesh ? o->mesh->colour : colours::white;
}

void setMaterialColour(ObjectRef object, Colour colour) {
    engine::Object* o = get(object);
    if (!o || !o->mesh || o->mesh->colour == colour) return;
    o->mesh->colour = colour;
    traceColour(*o, colour);
}

void setSelectionOutline(ObjectRef object) {
    if (Engine::running()) eng().frames().outlined = object;
}

void leaveFadingCopy(ObjectRef object, float seconds) {
    if (Engine::running()) eng().frames().addFadingCopy(object, seconds);
}

void setDisplayedSprite(ObjectRef object, Sprite sprite) {
    engine::Object* o = get(object);
    if (!o || !o->sprite || o->sprite->sprite == sprite) return;
    o->sprite->sprite = sprite;
    traceSprite(*o, sprite);
}

void setSpriteVisible(ObjectRef object, bool visible) {
    if (engine::Object* o = get(object); o && o->sprite) o->sprite->visible = visible;
}

ObjectRef currentCamera() { return Engine::running() ? eng().layout().currentCamera() : ObjectRef{}; }

float fieldOfView(ObjectRef camera) {
    const engine::Object* o = get(camera);
    return o && o->camera ? o->camera->fieldOfView : 0.f;
}

void setFieldOfView(ObjectRef camera, float degrees) {
    engine::Object* o = get(camera);
    if (!o || !o->camera || o->camera->fieldOfView == degrees) return;
    o->camera->fieldOfView = degrees;
    eng().services().emit("fov", Trace::Event().str("object", o->name).num("value", degrees));
}

Colour drawTint() { return Engine::running() ? eng().frames().drawTint : colours::white; }
void setDrawTint(Colour tint) { if (Engine::running()) eng().frames().drawTint = tint; }
void setDrawOrder(int order) { if (Engine::running()) eng().frames().drawOrder = order; }
void drawScreenSprite(Rect pixels, Sprite sprite) { if (Engine::running()) eng().frames().addScreenDraw(pixels, sprite); }
int screenWidth() { return Engine::running() ? eng().layout().width() : 0; }
int screenHeight() { return Engine::running() ? eng().layout().height() : 0; }

}  // namespace bt

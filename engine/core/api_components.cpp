// Components as the game sees them: looks, widgets, sound, animation and physics.
// Changes are traced only when they change something.
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/sound.h"
#include "platform/widgets.h"

#include <algorithm>

namespace bt {

using engine::Engine;
using engine::Trace;

namespace {
// Null when no engine is running, so a caller that tests the result has covered that case too and
// may go on to use eng().
engine::Object* get(ObjectRef r) { return Engine::running() ? Engine::current().world().get(r) : nullptr; }
// Call this only once an engine is known to run: after get() has found an object or
// Engine::running() has said so.
Engine& eng() { return Engine::current(); }
void traceColour(const engine::Object& o, Colour c) {
    eng().emit("colour", Trace::Event().str("object", o.name).vec("rgba", {c.r, c.g, c.b, c.a}));
}
void traceSprite(const engine::Object& o, Sprite s) {
    eng().emit("sprite", Trace::Event().str("object", o.name).str("sprite", eng().spriteName(s)));
}
}  // namespace

// --- rendering ---

Colour materialColour(ObjectRef object) {
    const engine::Object* o = get(object);
    // White also stands for an object that is gone or has no mesh, so the answer alone cannot tell
    // a white mesh from a missing one.
    return o && o->mesh ? o->mesh->colour : colours::white;
}

void setMaterialColour(ObjectRef object, Colour colour) {
    engine::Object* o = get(object);
    if (!o || !o->mesh || o->mesh->colour == colour) return;
    o->mesh->colour = colour;
    traceColour(*o, colour);
}

void setSelectionOutline(ObjectRef object) {
    // Stored as given, without a lookup. There is one outlined reference, so each call replaces
    // the last.
    if (Engine::running()) eng().outlined = object;
}

void setDisplayedSprite(ObjectRef object, Sprite sprite) {
    engine::Object* o = get(object);
    if (!o || !o->sprite || o->sprite->sprite == sprite) return;
    o->sprite->sprite = sprite;
    traceSprite(*o, sprite);
}

void setSpriteVisible(ObjectRef object, bool visible) {
    // Not traced, unlike a change of the sprite itself.
    if (engine::Object* o = get(object); o && o->sprite) o->sprite->visible = visible;
}

ObjectRef currentCamera() { return Engine::running() ? eng().currentCamera() : ObjectRef{}; }

float fieldOfView(ObjectRef camera) {
    const engine::Object* o = get(camera);
    return o && o->camera ? o->camera->fieldOfView : 0.f;
}

void setFieldOfView(ObjectRef camera, float degrees) {
    engine::Object* o = get(camera);
    // The comparison is exact: only the very same value is skipped, while a step from 60 to 59.9
    // is stored and traced.
    if (!o || !o->camera || o->camera->fieldOfView == degrees) return;
    o->camera->fieldOfView = degrees;
    eng().emit("fov", Trace::Event().str("object", o->name).num("value", degrees));
}

// The tint is state of the engine, not an argument of a draw: a caller that changes it for a while
// can read it here first and put it back after.
Colour drawTint() { return Engine::running() ? eng().drawTint : colours::white; }
void setDrawTint(Colour tint) { if (Engine::running()) eng().drawTint = tint; }
void setDrawOrder(int order) { if (Engine::running()) eng().drawOrder = order; }
void drawScreenSprite(Rect pixels, Sprite sprite) { if (Engine::running()) eng().addScreenDraw(pixels, sprite); }
int screenWidth() { return Engine::running() ? eng().screenWidth() : 0; }
int screenHeight() { return Engine::running() ? eng().screenHeight() : 0; }

// --- widgets ---

std::string widgetText(ObjectRef text) {
    const engine::Object* o = get(text);
    return o && o->text ? o->text->text : std::string();
}

void setWidgetText(ObjectRef text, std::string_view utf8) {
    engine::Object* o = get(text);
    // Writing the same text again, say "10" each frame, stops here and leaves no further trace
    // events.
    if (!o || !o->text || o->text->text == utf8) return;
    o->text->text = utf8;
    eng().emit("text", Trace::Event().str("object", o->name).str("text", utf8));
}

void setTextEnabled(ObjectRef text, bool enabled) {
    if (engine::Object* o = get(text); o && o->text) o->text->enabled = enabled;
}

// Depth first, parent before children: the object's own text wins, then each child's whole subtree
// is searched before the next child. The answer is empty when the object is gone or no text is
// found.
ObjectRef firstTextIn(ObjectRef object) {
    const engine::Object* o = get(object);
    if (!o) return {};
    if (o->text) return object;
    // Testing the found reference looks it up in the world, so an empty one lets the search move
    // on to the next child.
    for (ObjectRef child : o->children)
        if (ObjectRef found = firstTextIn(child)) return found;
    return {};
}

Colour imageColour(ObjectRef image) {
    const engine::Object* o = get(image);
    return o && o->image ? o->image->colour : colours::white;
}

void setImageColour(ObjectRef image, Colour colour) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->colour == colour) return;
    o->image->colour = colour;
    traceColour(*o, colour);
}

void setImageSprite(ObjectRef image, Sprite sprite) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->sprite == sprite) return;
    o->image->sprite = sprite;
    // An override (id other than 0) takes the place of this sprite, so while one is set the new
    // sprite is stored but not traced.
    if (!o->image->overrideSprite.id) traceSprite(*o, sprite);
}

void setImageOverrideSprite(ObjectRef image, Sprite sprite) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->overrideSprite == sprite) return;
    o->image->overrideSprite = sprite;
    // The trace names the sprite in effect: with plain sprite A, setting override B records B, and
    // clearing it with id 0 records A again.
    traceSprite(*o, sprite.id ? sprite : o->image->sprite);
}

void setImageEnabled(ObjectRef image, bool enabled) {
    if (engine::Object* o = get(image); o && o->image) o->image->enabled = enabled;
}

float scrollPosition(ObjectRef scrollbar) {
    const engine::Object* o = get(scrollbar);
    return o && o->scrollbar ? o->scrollbar->position : 0.f;
}

void setScrollPosition(ObjectRef scrollbar, float position) {
    // The wished position goes through snapScroll first, so scrollPosition may read back another
    // value than was passed in.
    if (engine::Object* o = get(scrollbar); o && o->scrollbar) o->scrollbar->position = Engine::snapScroll(*o->scrollbar, position);
}

void setScrollHandleSize(ObjectRef scrollbar, float size) {
    // Kept within 0 to 1: a size of 1.5 is stored as 1 and -0.2 as 0.
    if (engine::Object* o = get(scrollbar); o && o->scrollbar) o->scrollbar->handleSize = std::clamp(size, 0.f, 1.f);
}

// --- sound ---

void playSound(ObjectRef source) { if (Engine::running()) eng().playSoundOf(source); }
void pauseSound(ObjectRef source) { if (Engine::running()) eng().pauseSoundOf(source); }

void stopSound(ObjectRef source) {
    engine::Object* o = get(source);
    if (!o || !o->sound) return;
    // Traced on every call, even when the source is not playing, and before the stop itself, with
    // the volume it has at that moment.
    eng().emit("sound", Trace::Event().str("object", o->name).str("action", "stop").num("value", o->sound->volume));
    eng().stopSoundOf(source);
}

float soundVolume(ObjectRef source) {
    const engine::Object* o = get(source);
    return o && o->sound ? o->sound->volume : 0.f;
}

void setSoundVolume(ObjectRef source, float volume) { if (Engine::running()) eng().setVolumeOf(source, volume); }

bool isSoundPlaying(ObjectRef source) {
    const engine::Object* o = get(source);
    return o && o->sound && o->sound->playing;
}

// --- animation ---

void playAnimation(ObjectRef animator, std::string_view state) {
    engine::Object* o = get(animator);
    if (!o || !o->animator) return;
    auto& states = o->animator->states;
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
    if (it == states.end()) return;
    // Stored as an index into the states. startedAt is set even if this state is already current,
    // so asking again starts its time anew.
    o->animator->state = static_cast<int>(it - states.begin());
    o->animator->startedAt = eng().clock();
    eng().emit("animation", Trace::Event().str("object", o->name).str("state", state));
}

void setAnimationEnabled(ObjectRef animator, bool enabled) {
    if (engine::Object* o = get(animator); o && o->animator) o->animator->enabled = enabled;
}

// --- physics ---

std::vector<ObjectRef> collidersInSphere(Vec3 centre, float radius) {
    std::vector<ObjectRef> found;
    if (!Engine::running()) return found;
    for (std::uint64_t user : eng().physics().bodiesInSphere({centre.x, centre.y, centre.z}, radius)) {
        // A body carries its object's reference packed into 64 bits: the high half is the first
        // field, the low half the second. 0x0000000500000002 unpacks to {5, 2}.
        ObjectRef r{static_cast<std::uint32_t>(user >> 32), static_cast<std::uint32_t>(user & 0xffffffffu)};
        // A body whose object the world no longer finds is left out of the answer.
        if (get(r)) found.push_back(r);
    }
    return found;
}

bool hasRigidBody(ObjectRef object) {
    const engine::Object* o = get(object);
    // The kind alone is not enough: an id of 0 counts as having no body in the physics world, so
    // the answer stays false until there is one.
    return o && o->body && o->body->kind == content::Body::Dynamic && o->body->id;
}

void addExplosionImpulse(ObjectRef body, float strength, Vec3 centre, float radius, float upward) {
    const engine::Object* o = get(body);
    // Unlike hasRigidBody this does not ask for the Dynamic kind: a body of another kind with an
    // id is passed on as well.
    if (!o || !o->body || !o->body->id) return;
    eng().physics().explosionImpulse(o->body->id, strength, {centre.x, centre.y, centre.z}, radius, upward);
}

}  // namespace bt

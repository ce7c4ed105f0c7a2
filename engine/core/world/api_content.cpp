// Building scenes: objects and their parts, and the assets they use. Scenes are registered
// with the scene list and the light and sky set with the looks.
#include "platform/behaviour_access.h"
#include "engine/core/assets/asset_registry.h"
#include "engine/core/context/context.h"
#include "engine/core/world/world.h"
#include "engine/core/world/glm_convert.h"
#include "platform/content.h"

#include <algorithm>

namespace bt::content {

using engine::here;
using engine::toGlm;

namespace {
// Null without a world or for a reference that no longer resolves, which is why the setters below
// quietly do nothing then.
engine::Object* get(ObjectRef r) { return here().object(r); }
}  // namespace

// The pose is relative to the parent; a parent that does not resolve makes a root object. Without
// a world the result is an empty reference.
ObjectRef createObject(std::string_view name, ObjectRef parent, Vec3 localPosition, Quat localRotation) {
    if (!here().world) return {};
    ObjectRef r = here().world->create(std::string(name), parent);
    engine::Object* o = get(r);
    o->localPosition = toGlm(localPosition);
    // This glm constructor takes w first, while the game's Quat lists it last.
    o->localRotation = glm::quat(localRotation.w, localRotation.x, localRotation.y, localRotation.z);
    return r;
}

void setLocalScale(ObjectRef object, Vec3 scale) {
    if (engine::Object* o = get(object)) o->localScale = toGlm(scale);
}

// Hides the object and everything below it from activeInScene(), and so from finding by name or
// tag. World::copy() clears the mark on the copy it returns.
void makeTemplate(ObjectRef object) {
    if (engine::Object* o = get(object)) o->isTemplate = true;
}

// Takes ownership; if the object is gone the behaviour is destroyed on return. The behaviour must
// not be null, as it is bound to its object before it is stored.
void attachBehaviour(ObjectRef object, std::unique_ptr<Behaviour> behaviour, BehaviourCopier copier) {
    engine::Object* o = get(object);
    if (!o) return;
    BehaviourAccess::bind(*behaviour, object);
    o->behaviours.push_back(std::move(behaviour));
    // Must stay at the same index as its behaviour: World::copyInto() clones behaviours[i] with
    // copiers[i].
    o->copiers.push_back(copier);
}

void addMesh(ObjectRef object, Shape shape, Colour colour, bool wood) {
    if (engine::Object* o = get(object)) o->mesh = engine::MeshPart{shape, colour, wood};
}

// The id starts at 0, meaning out of the physics world. The whole part is replaced, so call
// startAtRest() after this, not before.
void addBody(ObjectRef object, Body kind, float mass) {
    if (engine::Object* o = get(object)) o->body = engine::BodyPart{kind, mass, 0};
}

void startAtRest(ObjectRef object) {
    engine::Object* o = get(object);
    if (o && o->body) o->body->startsAtRest = true;
}

void addCamera(ObjectRef object, float fieldOfViewDegrees) {
    if (engine::Object* o = get(object)) o->camera = engine::CameraPart{fieldOfViewDegrees};
}


void registerTexts(std::string code, const std::vector<std::pair<std::string, std::string>>& texts, bool fallback) {
    if (!here().assets) return;
    std::string error;
    // A negative result means the texts were refused; the reason goes to the log, as the caller
    // gets no result.
    if (here().assets->texts().add(std::move(code), texts, fallback, error) < 0) here().log(error);
}

Sprite registerSprite(std::string name, std::function<Picture()> draw) {
    return here().assets ? here().assets->addSprite(std::move(name), std::move(draw)) : Sprite{};
}

void addSpriteDisplay(ObjectRef object, Sprite sprite, Vec2 worldSize) {
    if (engine::Object* o = get(object)) o->sprite = engine::SpritePart{sprite, worldSize, true};
}

// The birth time is the current clock, so the lifetime counts from this call.
void addEffect(ObjectRef object, Effect effect, float lifetimeSeconds) {
    if (engine::Object* o = get(object)) o->effect = engine::EffectPart{effect, lifetimeSeconds, here().clock()};
}

SoundClip registerSound(std::string name, std::function<std::vector<float>(int rate)> synthesise) {
    return here().assets ? here().assets->addSound(std::move(name), std::move(synthesise)) : SoundClip{};
}

// The fresh part is neither playing nor paused and has no voice. playOnCreate is only recorded
// here; this call starts no sound.
void addSoundSource(ObjectRef object, SoundClip clip, float volume, bool loop, bool playOnCreate, bool ducksOthers) {
    if (engine::Object* o = get(object)) {
        o->sound = engine::SoundPart{};
        o->sound->clip = clip;
        o->sound->volume = volume;
        o->sound->loop = loop;
        o->sound->playOnCreate = playOnCreate;
        o->sound->ducksOthers = ducksOthers;
    }
}

void addAnimator(ObjectRef object, std::vector<AnimationState> states) {
    if (engine::Object* o = get(object)) {
        o->animator = engine::AnimatorPart{};
        o->animator->states = std::move(states);
        // The first state counts its time from now rather than from the start of the clock.
        o->animator->startedAt = here().clock();
    }
}

void addWidget(ObjectRef object, Layout layout) {
    if (engine::Object* o = get(object)) o->widget = engine::WidgetPart{layout, {}};
}

// The world height of 0 keeps this text out of the world, and the -1 at the end means no fade has
// begun.
void addText(ObjectRef object, std::string utf8, float fontPixels, Colour colour, TextAlign align) {
    if (engine::Object* o = get(object)) o->text = engine::TextPart{std::move(utf8), fontPixels, colour, align, true, 0, 0, {}, -1};
}

// The positive worldHeight is what makes the text stand in the world; 24 is just the part's
// default font size.
void addWorldText(ObjectRef object, std::string utf8, float worldHeight, Colour colour) {
    if (engine::Object* o = get(object))
        o->text = engine::TextPart{std::move(utf8), 24, colour, TextAlign::Centre, true, worldHeight, 0, {}, -1};
}

// Call it after the text is added: adding a text replaces the whole part and puts the crossfade
// back to 0. Negative times become 0, a change at once.
void setTextCrossfade(ObjectRef object, float seconds) {
    if (engine::Object* o = get(object); o && o->text) o->text->crossfade = std::max(0.f, seconds);
}

// Differs from addWorldText() only in the last value, onSurface, which prints the text on the
// object's face.
void addSurfaceText(ObjectRef object, std::string utf8, float worldHeight, Colour colour) {
    if (engine::Object* o = get(object))
        o->text = engine::TextPart{std::move(utf8), 24, colour, TextAlign::Centre, true, worldHeight, 0, {}, -1, true};
}

void addImage(ObjectRef object, Sprite sprite, Colour colour) {
    if (engine::Object* o = get(object)) o->image = engine::ImagePart{sprite, {}, colour, true};
}

void addButton(ObjectRef object, std::function<void()> onClick) {
    if (engine::Object* o = get(object)) o->button = engine::ButtonPart{std::move(onClick), 0, {}};
}

// Fills the same part as addButton(), so whichever is called later replaces the other: an object
// has a click action or a key, not both.
void addKeyButton(ObjectRef object, std::string key) {
    if (engine::Object* o = get(object)) o->button = engine::ButtonPart{{}, 0, std::move(key)};
}

// Needs addWidget() first, which also resets the area.
void setTouchArea(ObjectRef object, Vec2 size) {
    if (engine::Object* o = get(object); o && o->widget) o->widget->touch = size;
}

void addScrollbar(ObjectRef object, int steps, float position, float handleSize, std::function<void()> onChange) {
    if (engine::Object* o = get(object)) {
        o->scrollbar = engine::ScrollbarPart{steps, 0, handleSize, std::move(onChange)};
        // Set after the part exists because snap() reads its steps: with 5 steps, 0.3 becomes
        // round(1.2) / 4 = 0.25. With 0 or 1 steps the position is only clamped. onChange is not
        // called.
        o->scrollbar->position = o->scrollbar->snap(position);
    }
}

void addHoldKey(ObjectRef object, std::string key, std::string hint) {
    if (engine::Object* o = get(object)) o->holdKey = engine::HoldKeyPart{std::move(key), std::move(hint)};
}

}  // namespace bt::content

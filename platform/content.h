#pragma once
// Building scenes: the objects, their components and behaviours, the pictures and
// sounds they use, and the scene list. Only scene builders use this; behaviours
// never do.
#include "platform/behaviour.h"
#include "platform/objects.h"
#include "platform/rendering.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bt::content {

// --- the scene list ---
// Scenes are built by functions, in the order they are registered (index 0 first).
void registerScene(std::string name, std::function<void()> build);

// --- texts ---
// One language's words, each text under its key (see platform/texts.h). Languages are
// numbered in the order they are registered; fallback marks the one whose words stand in
// for a key another lacks and for a system language without a table.
void registerTexts(std::string code, const std::vector<std::pair<std::string, std::string>>& texts, bool fallback = false);

// --- objects ---
ObjectRef createObject(std::string_view name, ObjectRef parent = {}, Vec3 localPosition = {},
                       Quat localRotation = {});
void setLocalScale(ObjectRef object, Vec3 scale);  // scales its mesh, collider and children
// A template is kept out of the scene (never drawn, found or simulated) and only copied.
void makeTemplate(ObjectRef object);

using BehaviourCopier = std::unique_ptr<Behaviour> (*)(const Behaviour&);
void attachBehaviour(ObjectRef object, std::unique_ptr<Behaviour> behaviour, BehaviourCopier copier);

// Attaches a new behaviour of type T; fill its public fields through the returned reference.
template <class T>
T& addBehaviour(ObjectRef object) {
    auto owned = std::make_unique<T>();
    T& behaviour = *owned;
    attachBehaviour(object, std::move(owned),
                    [](const Behaviour& b) -> std::unique_ptr<Behaviour> {
                        return std::make_unique<T>(static_cast<const T&>(b));
                    });
    return behaviour;
}

// --- looks and bodies ---
enum class Shape : std::uint8_t { Box, Cylinder, Plane, Sphere };
void addMesh(ObjectRef object, Shape shape, Colour colour, bool wood = false);
enum class Body : std::uint8_t { Dynamic, Static, Trigger };
// A box collider from the bounds of the object's mesh (unit size times its scale).
void addBody(ObjectRef object, Body kind, float mass = 1.f);
// The dynamic body is built lying still on what holds it, as a tower's blocks are: it
// starts asleep and costs nothing to step until something moves against it.
void startAtRest(ObjectRef object);
void addCamera(ObjectRef object, float fieldOfViewDegrees);  // the first one is current
void setLightDirection(Vec3 towards);
void setSkyColour(Colour colour);

// An RGBA picture, rows from the top, straight alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
    bool empty() const { return width <= 0 || height <= 0; }
};
// Pictures and sounds are made only when something will show or play them, on any thread:
// a draw or synthesise function touches nothing but its own picture or samples.
Sprite registerSprite(std::string name, std::function<Picture()> draw);
// An object that shows a sprite on a quad of the given world size, facing its own +z.
void addSpriteDisplay(ObjectRef object, Sprite sprite, Vec2 worldSize);
enum class Effect : std::uint8_t { Dust, Explosion };
// A short particle burst shown by copies of this object; each copy removes itself after it.
void addEffect(ObjectRef object, Effect effect, float lifetimeSeconds);

// --- sound ---
struct SoundClip { std::uint32_t id = 0; };
SoundClip registerSound(std::string name, std::function<std::vector<float>(int rate)> synthesise);
// A source that ducks the others lowers every other sound while its own is loud (a blast).
void addSoundSource(ObjectRef object, SoundClip clip, float volume = 1.f, bool loop = false,
                    bool playOnCreate = false, bool ducksOthers = false);

// --- animation ---
struct Keyframe {
    float time = 0;                  // seconds from the start of the state
    Vec3 localPosition;
    Vec3 localEuler;                 // degrees
};
struct AnimationState {
    std::string name;
    std::vector<Keyframe> keys;      // smoothly interpolated
    bool loop = false;
};
// The first state plays from creation; playAnimation switches states.
void addAnimator(ObjectRef object, std::vector<AnimationState> states);

// --- interface ---
enum class TextAlign : std::uint8_t { Left, Centre, Right };
// Where a widget sits, in reference pixels that scale with the screen: the anchor is a
// point of the parent widget's rectangle (or the screen), 0..1 from the top left;
// the pivot the matching point of the widget itself.
struct Layout {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;                 // reference pixels, y down
    Vec2 size{100, 40};          // reference pixels
    bool stretch = false;        // fill the parent rectangle (offset and size ignored)
};
void addWidget(ObjectRef object, Layout layout);
void addText(ObjectRef object, std::string utf8, float fontPixels, Colour colour,
             TextAlign align = TextAlign::Centre);
// A text drawn in the world at the object's position, facing the camera; worldHeight
// is the height of one line in world units.
void addWorldText(ObjectRef object, std::string utf8, float worldHeight, Colour colour);
// The text's changes show as a cross-fade over this many seconds; a text cleared for a
// moment shows its old words fading straight into the new ones (display only).
void setTextCrossfade(ObjectRef object, float seconds);
// A text printed in the world on the object's face, as a sprite is (facing its own +z, at
// its position and rotation, its scale ignored): what stands in front of it hides it.
void addSurfaceText(ObjectRef object, std::string utf8, float worldHeight, Colour colour);
void addImage(ObjectRef object, Sprite sprite, Colour colour = {});
// A button darkens its image while pressed; onClick runs when a press on it ends over it.
void addButton(ObjectRef object, std::function<void()> onClick = {});
// A button that holds the key down while it is held, as the device's key would (an
// on-screen back key for phones without one); it holds for at least a frame.
void addKeyButton(ObjectRef object, std::string key);
// Presses land on a widget within its rectangle grown about its centre to a fingertip's
// square at least; this widens that area to size (reference pixels), the picture unchanged.
void setTouchArea(ObjectRef object, Vec2 size);
// Position 0..1; steps > 1 snaps it to that many positions; onChange runs when the
// player moves it.
void addScrollbar(ObjectRef object, int steps, float position, float handleSize,
                  std::function<void()> onChange = {});
// A key of the desktop that holds the widget as a pointer would (e.g. "left").
void addHoldKey(ObjectRef object, std::string key, std::string hint);

}  // namespace bt::content

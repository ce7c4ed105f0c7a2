#pragma once
// The components a scene object may carry. Plain data; the engine's systems act on them.
#include "platform/content.h"
#include "platform/types.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace bt::engine {

struct MeshPart {
    content::Shape shape = content::Shape::Box;
    Colour colour;
    bool wood = false;
};

struct BodyPart {
    content::Body kind = content::Body::Dynamic;
    float mass = 1.f;
    std::uint32_t id = 0;  // in the physics world; 0 while out of it
    bool startsAtRest = false;
};

struct CameraPart {
    float fieldOfView = 60.f;
};

struct SpritePart {
    Sprite sprite;
    Vec2 worldSize{1, 1};
    bool visible = true;
};

struct EffectPart {
    content::Effect effect = content::Effect::Dust;
    float lifetime = 1.f;
    double bornAt = 0;
};

struct SoundPart {
    content::SoundClip clip;
    float volume = 1.f;
    bool loop = false;
    bool playOnCreate = false;
    bool ducksOthers = false;
    bool playing = false;
    bool paused = false;
    std::uint32_t voice = 0;
};

struct AnimatorPart {
    std::vector<content::AnimationState> states;
    int state = 0;
    double startedAt = 0;
    bool enabled = true;
};

struct WidgetPart {
    content::Layout layout;
    Vec2 touch;  // reference pixels each way that take its presses, when more than a fingertip
};

struct TextPart {
    std::string text;
    float fontPixels = 24;
    Colour colour;
    content::TextAlign align = content::TextAlign::Centre;
    bool enabled = true;
    float worldHeight = 0;  // > 0: drawn in the world, facing the camera
    // Display only: over this many seconds a new text fades in over the one it replaces,
    // and a text cleared and soon replaced fades into its successor (0: at once).
    float crossfade = 0;
    std::string before;     // the text it fades from
    double changedAt = -1;  // the clock when that fade began
    bool onSurface = false;  // with worldHeight: printed on the object's face, hidden by what stands before it
};

struct ImagePart {
    Sprite sprite;
    Sprite overrideSprite;
    Colour colour;
    bool enabled = true;
};

struct ButtonPart {
    std::function<void()> onClick;
    int pressedBy = 0;  // pointers holding it down
    std::string key;    // a key held down while the button is (the back key's on-screen twin); empty: none
};

struct ScrollbarPart {
    int steps = 0;
    float position = 0;
    float handleSize = 0.2f;
    std::function<void()> onChange;
    // A position clamped to 0..1 and snapped to the bar's steps.
    float snap(float to) const {
        float p = std::clamp(to, 0.f, 1.f);
        if (steps > 1) p = std::round(p * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
        return p;
    }
};

struct HoldKeyPart {
    std::string key;
    std::string hint;
};

}  // namespace bt::engine

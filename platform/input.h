#pragma once
// Keys, the view gestures of this frame, and presses made on a player's behalf. Pointer
// presses and releases arrive as Behaviour steps.
#include "platform/objects.h"
#include "platform/types.h"

namespace bt {

// True while the back key (Escape, or the device's back button) is held down in this scene.
bool backKeyHeld();

// What fingers on the scene (not on a widget) did to the view since the last frame: a
// drag by one finger, in reference pixels (x right, y down), once it has moved beyond a
// tap's reach; the ratio of two fingers' distance now to their distance at the last
// frame (above 1 spreading, below 1 pinching; 1 without a pinch).
struct ViewGesture {
    Vec2 drag;
    float pinch = 1;
};
ViewGesture viewGesture();

// Presses the object as a player's finger would (a widget as on the screen, a block as if
// touched through the camera) in the next frame's input step; an object that is none,
// gone or inactive by then is not pressed, and the log says so.
void pressAsPlayer(ObjectRef object);
// Lifts such a press on the object in the next input step, as a finger lifted over it
// (a button clicks); with no such press held, the log says so and nothing happens.
void releaseAsPlayer(ObjectRef object);

}  // namespace bt

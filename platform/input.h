#pragma once
// Keys, and presses made on a player's behalf. Pointer presses and releases arrive as
// Behaviour steps.
#include "platform/objects.h"

namespace bt {

// True while the back key (Escape, or the device's back button) is held down in this scene.
bool backKeyHeld();

// Presses the object as a player's finger would (a widget as on the screen, a block as if
// touched through the camera) in the next frame's input step; an object that is none,
// gone or inactive by then is not pressed, and the log says so.
void pressAsPlayer(ObjectRef object);
// Lifts such a press on the object in the next input step, as a finger lifted over it
// (a button clicks); with no such press held, the log says so and nothing happens.
void releaseAsPlayer(ObjectRef object);

}  // namespace bt

#pragma once
// Keys. Pointer presses and releases arrive as Behaviour steps.
namespace bt {

// True while the back key (Escape, or the device's back button) is held down in this scene.
bool backKeyHeld();

}  // namespace bt

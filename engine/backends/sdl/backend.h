#pragma once
// The game's backend on SDL, for the desktop and (through the browser's SDL) the page: a
// window with its OpenGL context, renderer and font, the mixer when the sound device
// opens, SDL's events as the game's input, and web links. Where no window or no drawing
// can be had, the run is told why and goes on headless; without a sound device, muted.
#include "engine/core/runner/device.h"

namespace bt::sdl {

// The backend for a run: SDL is told to leave the stop signals to the frame loop, and
// the program's folder is looked up.
engine::Backend backend();

}  // namespace bt::sdl

#pragma once
// What tells the player how the turn stands: the hold buttons dimmed while they do
// nothing, and "+N" rising out of the score when a block scores.
#include "platform/objects.h"

namespace bt::scenes {

// Build after the interface; camera is the viewing camera, controller the match's.
void buildBombMatchFeedback(ObjectRef controller, ObjectRef camera);

}  // namespace bt::scenes

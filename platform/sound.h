#pragma once
// Sound sources, each a component of a scene object. Without a sound device they
// keep their state silently.
#include "platform/objects.h"

namespace bt {

// Plays from the start, or resumes where a pause left off.
void playSound(ObjectRef source);
void pauseSound(ObjectRef source);
void stopSound(ObjectRef source);
void setSoundVolume(ObjectRef source, float volume);
bool isSoundPlaying(ObjectRef source);

}  // namespace bt

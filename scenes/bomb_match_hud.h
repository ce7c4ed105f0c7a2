#pragma once
// The bomb match's interface: clock, score, hurry-up panel, notification panel, music
// and replay buttons and the four hold buttons, wired to the match's controller.
#include "platform/objects.h"

namespace bt { class YeniOyunPcScripti; }

namespace bt::scenes {

// camera is the viewing camera; the notification panel hangs in front of it.
void buildBombMatchHud(YeniOyunPcScripti& match, ObjectRef camera, int language);  // its captions in this language

}  // namespace bt::scenes

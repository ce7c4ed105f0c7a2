#pragma once
// The bomb match's result card "MacSonuKarti" over the dimmed screen "MacSonuPerde",
// and the behaviour that brings it up after the blast.
#include "platform/objects.h"
#include "platform/types.h"

namespace bt { class YeniOyunPcScripti; }

namespace bt::scenes {

// Build after the interface it hides; camera is the viewing camera inside the rig.
void buildBombMatchEndCard(YeniOyunPcScripti& match, ObjectRef camera, Vec3 towerFoot, int language);

}  // namespace bt::scenes

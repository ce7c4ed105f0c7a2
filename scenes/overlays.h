#pragma once
// Pieces that several scenes carry: the opening fade, the music switch and the
// cross-promotion panel. Add them after the scene's own widgets, so that they lie above.
#include "platform/content.h"

namespace bt::scenes {

// Top right, clear of the hold-key hints at the top left.
inline constexpr content::Layout musicSwitchCorner{{1.f, 0.f}, {1.f, 0.f}, {-20, 20}, {84, 84}, false};

// "Fading": the whole screen opens covered and clears in 1.25 s.
void addScreenFade();
// "sesackapat", the switch, and "muzik", the looping music it starts, pauses and resumes.
void addMusicSwitch(content::Layout where = musicSwitchCorner);
// "Reklam", the promoted game's picture (shown on its 12-step cycle, a touch opens its
// store page), with its close button "ReklamExit"; "ReklamScript" runs the cycle.
void addPromotionPanel();

}  // namespace bt::scenes

#pragma once
// The game's sounds, synthesised in code so that no recording ships with it.
#include <vector>

namespace bt::assets {

enum class Sound {
    WoodKnock,     // a block is picked: short hollow tock, 0.12 s
    WoodDrop,      // a block lands: heavy thud with two bounces, 0.5 s
    Click,         // a button: 40 ms
    TurnChime,     // the player's turn: two-note bell, 0.8 s
    TickingAlarm,  // the bomb's last ten seconds: one tick a second, 10 s
    Explosion,     // the bomb: boom and rumble, 2.5 s
    Win,           // rising major fanfare, 1.5 s
    Lose,          // falling minor phrase, 1.5 s
    Scrape,        // wood sliding on wood: a dry rasp, 0.5 s, played again while the slide lasts
    MatchEnd,      // the match's result card: a warm chord that settles, 2 s
    Music,         // calm background loop, seamless from its last sample to its first
};

inline constexpr int kMinSoundRate = 8000;
inline constexpr int kMaxSoundRate = 192000;

// Mono samples at `rate` Hz, peaks below 0.9. The same sound and rate always give
// the same samples. A rate outside kMinSoundRate..kMaxSoundRate gives no samples.
std::vector<float> synthesise(Sound sound, int rate);

}  // namespace bt::assets

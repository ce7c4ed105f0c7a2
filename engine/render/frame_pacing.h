#pragma once
// Holding frames back so the game draws no more of them than the display shows. Where
// the driver gives vsync, the swap already waits for the refresh and frames come a whole
// refresh apart: they wait nothing more. Elsewhere (software rendering, a virtual
// display) a frame that comes early waits out the rest of the refresh.
namespace bt::render {

// Seconds per refresh of a display that reports refreshHz; 60 Hz when it reports none.
double refreshPeriod(int refreshHz);

// Seconds a frame shown `elapsed` seconds after the previous one waits before the next
// begins: the rest of the period, or nothing for a frame that came within 5 % of it (a
// vsync'd frame, give or take the clock's jitter) or later, or an unusable elapsed.
double frameWait(double elapsed, double period);

}  // namespace bt::render

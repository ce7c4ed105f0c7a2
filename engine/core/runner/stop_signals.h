#pragma once
// Signals the game answers itself. Ending it from outside: Ctrl+C (SIGINT), a kill
// (SIGTERM), a closed terminal (SIGHUP).
// The signal only marks the request; the frame loop ends its frame, the trace is closed
// whole, and the program then dies of the same signal, so the caller sees the usual status.
namespace bt::engine {

// Catches the three signals. One that was ignored when the program started (nohup) stays
// ignored, and the same signal again while the game is closing ends it at once.
void catchStopSignals();

// The signal that asked the game to stop, or 0.
int stopSignal();

// Dies of the signal that asked the game to stop; returns only when there was none.
void dieOfStopSignal();

// A write into a pipe whose reader has gone (SIGPIPE) or past the file size limit
// (SIGXFSZ, "ulimit -f") fails with its reason instead of ending the game without a word,
// so it is told and ended as a full disk is.
void ignoreRefusedWriteSignals();

}  // namespace bt::engine

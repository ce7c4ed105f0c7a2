#pragma once
// Persistent integer settings, shared by every copy of the game the player runs: each
// write reaches the disk at once and changes only its own key, and each read sees what
// another copy stored.
#include <string_view>

namespace bt {

int getSetting(std::string_view key);  // 0 when absent
// A write the disk refuses is logged and the value kept for this run (getSetting reads
// it back); the file on disk keeps its last good content. An empty or multi-line key is
// refused with a log line.
void setSetting(std::string_view key, int value);
// The stored value brought into [min, max] (0 when absent, then brought in too); a value
// found outside is logged once per read, so a damaged or hand-edited file shows.
int getSettingInRange(std::string_view key, int min, int max);
// Adds amount to the value as stored at the moment of the write, read as getSettingInRange
// reads it, and keeps the sum within [min, max]; returns the sum. Another copy of the game
// may have changed the value since this one read it: the sum is taken over its value.
int addToSettingInRange(std::string_view key, int amount, int min, int max);

}  // namespace bt

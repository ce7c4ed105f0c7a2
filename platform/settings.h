#pragma once
// Persistent integer settings; each write reaches the disk at once.
#include <string_view>

namespace bt {

int getSetting(std::string_view key);  // 0 when absent
bool hasSetting(std::string_view key);
// A write the disk refuses is logged and the value kept for this run (getSetting reads
// it back); the file on disk keeps its last good content. An empty or multi-line key is
// refused with a log line.
void setSetting(std::string_view key, int value);
// The stored value brought into [min, max] (0 when absent, then brought in too); a value
// found outside is logged once per read, so a damaged or hand-edited file shows.
int getSettingInRange(std::string_view key, int min, int max);

}  // namespace bt

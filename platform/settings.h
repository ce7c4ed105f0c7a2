#pragma once
// Persistent integer settings; each write reaches the disk at once.
#include <string_view>

namespace bt {

int getSetting(std::string_view key);  // 0 when absent
bool hasSetting(std::string_view key);
void setSetting(std::string_view key, int value);

}  // namespace bt

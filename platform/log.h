#pragma once
#include <string_view>

namespace bt {

// One line of the diagnostic log.
void logLine(std::string_view line);

}  // namespace bt

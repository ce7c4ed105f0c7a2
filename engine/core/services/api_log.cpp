// The log as the game sees it: traced and written to stderr.
#include "engine/core/context/context.h"
#include "platform/log.h"

namespace bt {

void logLine(std::string_view line) { engine::here().log(line); }

}  // namespace bt

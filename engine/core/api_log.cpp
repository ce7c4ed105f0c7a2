// The log as the game sees it: traced and written to stderr.
#include "engine/core/running_engine.h"
#include "platform/log.h"

namespace bt {

void logLine(std::string_view line) { if (auto* s = engine::runningServices()) s->log(line); }

}  // namespace bt

// The system as the game sees it: language, web links, quitting and the configuration.
#include "engine/core/io/config_file.h"
#include "engine/core/context/context.h"
#include "engine/core/services/run_flags.h"
#include "engine/core/services/settings.h"
#include "engine/core/services/trace_log.h"
#include "platform/system.h"

#include <cstdlib>

namespace bt {

using engine::here;
using engine::Trace;

std::string systemLanguage() { return here().flags ? here().flags->language() : std::string("en"); }

void openWebLink(std::string_view url) {
    engine::TraceLog* s = here().traceLog;
    if (!s) return;
    // Only these two schemes, in lower case, reach the opener; a file path or another scheme stops
    // here.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        s->log("refused to open a link that is not http or https: " + std::string(url));
        return;
    }
    // Traced before the attempt, so the event is written even when opening fails or the run has no
    // opener.
    s->emit("url", Trace::Event().str("url", url));
    std::string error;
    if (here().flags && !here().flags->openLink(std::string(url), error)) s->log("could not open the link: " + error);
}

void quitApplication() {
    if (!here().quit) return;
    here().emit("quit", {});
    *here().quit = true;
}

void exitProcess() {
    int status = 0;
    if (engine::TraceLog* s = here().traceLog) {
        s->emit("exit", {});
        // The process ends without running destructors, so the trace must be closed here. Its
        // failure is read after that, so that one met while closing can also give status 1.
        s->trace().close();
        status = s->trace().failure().empty() ? 0 : 1;
    }
    if (here().flags) here().flags->endProcess(status);
    // Reached only without flags, as RunFlags::endProcess never returns.
    std::_Exit(status);
}

bool autoplayRequested() { return here().flags && here().flags->autoplay(); }
bool autoplayRequestedForSecondSeat() { return here().flags && here().flags->autoplaySecondSeat(); }

// A key that the configuration in use does not set keeps the shipped value.
std::string configValue(std::string_view key, std::string_view fallback) {
    // fallback counts only where the built-in configuration lacks the key too.
    std::string shipped = engine::ConfigFile::builtIn().get(key, fallback);
    return here().settings ? here().settings->config(key, shipped) : shipped;
}

}  // namespace bt

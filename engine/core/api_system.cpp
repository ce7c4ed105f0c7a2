// The system as the game sees it: language, web links, quitting and the configuration.
#include "engine/core/config_file.h"
#include "engine/core/context.h"
#include "engine/core/services.h"
#include "platform/system.h"

#include <cstdlib>

namespace bt {

using engine::here;
using engine::Trace;

std::string systemLanguage() { return here().services ? here().services->language() : std::string("en"); }

void openWebLink(std::string_view url) {
    engine::Services* s = here().services;
    if (!s) return;
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        s->log("refused to open a link that is not http or https: " + std::string(url));
        return;
    }
    s->emit("url", Trace::Event().str("url", url));
    if (std::string error; !s->openLink(std::string(url), error)) s->log("could not open the link: " + error);
}

void quitApplication() {
    if (!here().quit) return;
    here().emit("quit", {});
    *here().quit = true;
}

void exitProcess() {
    engine::Services* s = here().services;
    if (!s) std::_Exit(0);
    s->emit("exit", {});
    s->trace().close();
    s->endProcess(s->trace().failure().empty() ? 0 : 1);
}

bool autoplayRequested() { return here().services && here().services->autoplay(); }

// A key that the configuration in use does not set keeps the shipped value.
std::string configValue(std::string_view key, std::string_view fallback) {
    std::string shipped = engine::ConfigFile::builtIn().get(key, fallback);
    return here().services ? here().services->config(key, shipped) : shipped;
}

}  // namespace bt

// blocktower: the command line, then the game, windowed or headless.
#include "engine/core/options.h"
#include "engine/core/runner.h"
#include "scenes/scene_list.h"

#ifdef __EMSCRIPTEN__
#include "engine/browser/browser_loop.h"
#endif

#include <cstdio>

int main(int argc, char** argv) {
    std::string error;
    auto options = bt::engine::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "blocktower: %s\n\n%s", error.c_str(), bt::engine::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", bt::engine::usage().c_str());
        return 0;
    }
    // The shipped configuration, unless another is named.
    if (options->config.empty()) options->config = BT_DEFAULT_CONFIG;
#ifdef __EMSCRIPTEN__
    return bt::engine::runInBrowser(*options, bt::scenes::registerAll);
#else
    return bt::engine::runGame(*options, bt::scenes::registerAll);
#endif
}

// blocktower: the command line, then the game, windowed or headless.
#include "engine/core/io/options.h"
#include "engine/core/runner/runner.h"
#include "engine/core/runner/stop_signals.h"
#include "scenes/scene_list.h"

#ifdef __EMSCRIPTEN__
#include "engine/backends/web/browser_loop.h"
#else
#include "engine/backends/sdl/backend.h"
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
#ifdef __EMSCRIPTEN__
    return bt::web::runInBrowser(*options, bt::scenes::registerAll);
#else
    int status = bt::engine::runGame(*options, bt::scenes::registerAll, bt::sdl::backend());
    // The game has ended its frame and closed its files; now the caller learns why it stopped.
    bt::engine::dieOfStopSignal();
    return status;
#endif
}

#pragma once
// The game's engine in this process, headless with seed 1, every scene of the game
// registered and its data kept apart from a player's.
#include "engine/core/loop/engine.h"
#include "scenes/scene_list.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace bt::bench {

// The data folder of this benchmark program's engines: made on first use in the system's
// temporary folder, a new one for each run, and removed when the program ends.
inline const std::filesystem::path& benchDataDir() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "bt-bench-data-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) {
                std::perror("bt_bench: cannot make a temporary data folder");
                std::exit(1);  // never fall back on the player's own folder
            }
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// With autoplay, a bot plays the player's side, as --autoplay does.
inline std::unique_ptr<engine::Engine> gameEngine(bool autoplay = false) {
    engine::EngineSetup setup;
    setup.seed = 1;
    setup.autoplay = autoplay;
    setup.dataDir = benchDataDir();
    auto engine = std::make_unique<engine::Engine>(setup);
    engine::EnterContext in(engine->context());
    scenes::registerAll();
    return engine;
}

// Builds one of the game's scenes, again and again.
inline void timeSceneLoad(benchmark::State& state, std::string_view scene) {
    auto engine = gameEngine();
    int index = engine->scenes().index(scene);
    for (auto _ : state) engine->loadNow(index);
}

}  // namespace bt::bench

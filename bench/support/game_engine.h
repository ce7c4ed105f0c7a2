#pragma once
// The game's engine in this process, headless with seed 1, every scene of the game
// registered and its data kept apart from a player's.
#include "engine/core/engine.h"
#include "scenes/scene_list.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace bt::bench {

// With autoplay, a bot plays the player's side, as --autoplay does.
inline std::unique_ptr<engine::Engine> gameEngine(bool autoplay = false) {
    engine::EngineSetup setup;
    setup.seed = 1;
    setup.autoplay = autoplay;
    setup.dataDir = std::filesystem::temp_directory_path() / "bt-bench-data";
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

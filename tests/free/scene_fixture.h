#pragma once
// A headless engine with the game's pictures and sounds, scenes built by the test,
// player input pushed in, and the trace read back.
#include "engine/core/engine.h"
#include "platform/content.h"
#include "scenes/assets/library.h"
#include "tests/scenario/run_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bt::testing {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bt-free-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::EngineSetup setup;
        setup.dataDir = dir_ / "data";
        setup.configFile = std::filesystem::path(BT_SOURCE_DIR) / "config" / "blocktower.conf";
        setup.traceFile = dir_ / "trace.jsonl";
        setup.seed = 1;
        engine_ = std::make_unique<engine::Engine>(setup);
        assets::registerLibrary();
    }
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Registers a scene and loads it at once; every call is a new creation of it.
    void load(const std::function<void()>& build) {
        engine_->registerScene("scene" + std::to_string(engine_->sceneCount()), build);
        engine_->loadNow(engine_->sceneCount() - 1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->runFrame(1.0 / 60);
    }
    void pressWidget(const std::string& name) { input(engine::InputEvent::Type::PressWidget, name); }
    void releaseWidget(const std::string& name) { input(engine::InputEvent::Type::ReleaseWidget, name); }
    void pressObject(const std::string& name) { input(engine::InputEvent::Type::PressObject, name); }
    void releaseObject(const std::string& name) { input(engine::InputEvent::Type::ReleaseObject, name); }

    // The trace so far, as a game run's trace.
    GameRun traced() {
        engine_->trace().flush();
        GameRun run;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) run.trace.push_back(line);
        return run;
    }
    std::vector<std::string> traced(const std::string& ev) { return events(traced(), ev); }

    engine::Engine& engine() { return *engine_; }
    engine::Object* object(ObjectRef ref) { return engine_->world().get(ref); }

private:
    void input(engine::InputEvent::Type type, const std::string& name) {
        engine::InputEvent e;
        e.type = type;
        e.name = name;
        engine_->pushInput(e);
    }
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bt::testing

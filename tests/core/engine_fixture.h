/*
 * Gives each test its own engine with a fixed seed and a data folder named after the process and
 * the test. A test describes a scene with load, then moves time on with frames, 1/60 s at a step.
 */
#pragma once
// A headless engine with scenes built by the test, stepped frame by frame.
#include "engine/core/engine.h"
#include "platform/content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace bt::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bt-core-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left under the same name would bring old settings into the test.
        std::filesystem::remove_all(dir_);
        engine::EngineSetup setup;
        setup.dataDir = dir_;
        setup.seed = 1;
        engine_ = std::make_unique<engine::Engine>(setup);
    }
    void TearDown() override {
        // The engine goes first, so it is no longer using the folder when that is deleted.
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Registers a scene and loads it at once.
    void load(const std::function<void()>& build) {
        engine_->registerScene("scene" + std::to_string(engine_->sceneCount()), build);
        // Scenes are numbered from 0 in order of registration, so the one just added is the last.
        engine_->loadNow(engine_->sceneCount() - 1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->runFrame(1.0 / 60);
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bt::testing

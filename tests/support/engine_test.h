#pragma once
// The engine in this process, headless at 60 frames a second, with its data and trace in
// a scratch folder of the test's own. Scenes are built by the test or taken from the
// game's list; player input is pushed in and the trace read back.
#include "engine/core/loop/engine.h"
#include "platform/content.h"
#include "tests/support/scratch.h"
#include "tests/support/trace_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bt::testing {

// The object's tag as the world in force (the test's engine) holds it; "" for none.
inline std::string tagOf(ObjectRef r) {
    const engine::Object* o = engine::here().object(r);
    return o ? o->tag : std::string();
}

// The settings the game ships with: ad units, test devices, store links.
inline std::filesystem::path shippedConfig() { return std::filesystem::path(BT_SOURCE_DIR) / "config" / "blocktower.conf"; }

class EngineTest : public ::testing::Test {
protected:
    // With no config file the engine keeps its built-in values.
    explicit EngineTest(std::filesystem::path config = {}) : config_(std::move(config)) {}

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = scratch(std::string(test->test_suite_name()) + "." + test->name());
        engine::EngineSetup setup;
        setup.seed = 1;
        setup.dataDir = dir_ / "data";
        setup.traceFile = dir_ / "trace.jsonl";
        setup.configFile = config_;
        setup.screen = screen_;
        setup.language = language_;
        engine_ = std::make_unique<engine::Engine>(setup);
        inForce_.emplace(engine_->context());
    }
    void TearDown() override {
        inForce_.reset();
        engine_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    // Registers a scene and loads it at once; every call is a new creation of it.
    bool load(const std::function<void()>& build) {
        engine_->scenes().add("scene" + std::to_string(engine_->scenes().count()), build);
        return engine_->loadNow(engine_->scenes().count() - 1);
    }
    // Loads one of the registered scenes by name.
    bool load(std::string_view scene) { return engine_->loadNow(engine_->scenes().index(scene)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->runFrame(1.0 / 60);
    }
    // Input as a script sends it; the scene sees it in the next frame.
    void send(engine::InputEvent::Type type, const std::string& name) {
        engine::InputEvent e;
        e.type = type;
        e.name = name;
        engine_->input().push(e);
    }
    // The trace so far: the events of one kind whose fields hold the given values.
    std::vector<std::string> traced(const std::string& ev, const Fields& match = {}) {
        engine_->traceLog().trace().flush();
        return selectEvents(readTrace(dir_ / "trace.jsonl"), ev, match);
    }

    // A screen of the test's own (a phone's size); none: the headless 1280x720. Set before SetUp.
    engine::Screen* screen_ = nullptr;
    // The system language the game sees ("" for the environment's). Set before SetUp.
    std::string language_;

private:
    std::filesystem::path config_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::optional<engine::EnterContext> inForce_;  // the test's own calls reach its engine
};

}  // namespace bt::testing

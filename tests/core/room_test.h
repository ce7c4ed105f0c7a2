#pragma once
// One room of the engine built on its own, over a world, a clock and the rooms that serve
// the whole run (its trace in a scratch folder of the test's own), with no engine around it.
#include "engine/core/ad_service/local_ads.h"
#include "engine/core/services/run_flags.h"
#include "engine/core/services/settings.h"
#include "engine/core/io/settings_disk.h"
#include "engine/core/services/trace_log.h"
#include "engine/core/world/world.h"
#include "tests/support/scratch.h"
#include "tests/support/trace_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bt::testing {

class RoomTest : public ::testing::Test {
protected:
    // Built first, so that members of a test's own can take these rooms.
    RoomTest()
        : dir_(scratch(std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "." +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          log_(std::make_unique<engine::TraceLog>(dir_ / "trace.jsonl", time)),
          settings_(std::make_unique<engine::Settings>(dir_ / "data", std::filesystem::path{}, disk_, *log_)),
          flags_(std::make_unique<engine::RunFlags>(1, "", true, false, nullptr)),
          ads_(std::make_unique<engine::LocalAds>(*log_, engine::AdTerms{false, 1.5, false})) {}  // headless: no pages

    engine::TraceLog& traceLog() { return *log_; }
    engine::Settings& settings() { return *settings_; }
    engine::RunFlags& flags() { return *flags_; }
    engine::LocalAds& ads() { return *ads_; }
    // A root object with these parts already in place.
    ObjectRef object(const std::string& name, const engine::ObjectParts& parts = {}, ObjectRef parent = {}) {
        ObjectRef r = world.create(name, parent);
        static_cast<engine::ObjectParts&>(*world.get(r)) = parts;
        return r;
    }
    std::vector<std::string> traced(const std::string& ev, const Fields& match = {}) {
        log_->trace().flush();
        return selectEvents(readTrace(dir_ / "trace.jsonl"), ev, match);
    }

    engine::FrameClock time;
    engine::World world;

private:
    std::filesystem::path dir_;
    engine::LocalDisk disk_;
    std::unique_ptr<engine::TraceLog> log_;
    std::unique_ptr<engine::Settings> settings_;
    std::unique_ptr<engine::RunFlags> flags_;
    std::unique_ptr<engine::LocalAds> ads_;
};

}  // namespace bt::testing

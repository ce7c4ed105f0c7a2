#pragma once
// One room of the engine built on its own, over a world, a clock and the services (its
// trace in a scratch folder of the test's own), with no engine around it.
#include "engine/core/services.h"
#include "engine/core/world.h"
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
    // Built first, so that members of a test's own can take the services.
    RoomTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = scratch(std::string(test->test_suite_name()) + "." + test->name());
        engine::ServicesSetup setup;
        setup.seed = 1;
        setup.dataDir = dir_ / "data";
        setup.traceFile = dir_ / "trace.jsonl";
        services_ = std::make_unique<engine::Services>(setup, time);
    }

    engine::Services& services() { return *services_; }
    // A root object with these parts already in place.
    ObjectRef object(const std::string& name, const engine::ObjectParts& parts = {}, ObjectRef parent = {}) {
        ObjectRef r = world.create(name, parent);
        static_cast<engine::ObjectParts&>(*world.get(r)) = parts;
        return r;
    }
    std::vector<std::string> traced(const std::string& ev, const Fields& match = {}) {
        services_->trace().flush();
        return selectEvents(readTrace(dir_ / "trace.jsonl"), ev, match);
    }

    engine::FrameClock time;
    engine::World world;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Services> services_;
};

}  // namespace bt::testing

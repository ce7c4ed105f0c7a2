#pragma once
// Folders for one test program's runs, all under one root. The root goes when every test
// passed; after a failure it stays behind, to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bt::testing {

inline std::filesystem::path scratchRoot() {
    return std::filesystem::temp_directory_path() / ("bt-tests-" + std::to_string(::getpid()));
}

struct ScratchCleanup : ::testing::Environment {
    void TearDown() override {
        std::error_code ignored;
        if (::testing::UnitTest::GetInstance()->Passed()) std::filesystem::remove_all(scratchRoot(), ignored);
    }
};
inline ::testing::Environment* const scratchCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// An empty folder of this name under the root.
inline std::filesystem::path scratch(const std::string& name) {
    auto dir = scratchRoot() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace bt::testing

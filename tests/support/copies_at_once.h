#pragma once
// Two copies of the game on one data folder, as forked processes with an engine each:
// both start, wait for each other, then play at the same moment.
#include "engine/core/loop/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace bt::testing {

// Runs play in both copies (prepare first, before they wait for each other; it may
// register scenes on the copy's engine) and returns the settings file as they left it.
// A copy whose play returns false, or that ends otherwise, fails the test.
inline std::string twoCopiesAtOnce(const std::filesystem::path& dir, const std::function<bool(engine::Engine&)>& play,
                                   const std::function<void(engine::Engine&)>& prepare = {}) {
    std::filesystem::create_directories(dir / "data");
    int start[2];
    if (pipe(start) != 0) {
        ADD_FAILURE() << "no pipe to start the copies";
        return "";
    }
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = fork();
        if (copies[copy] != 0) continue;
        close(start[1]);
        engine::EngineSetup setup;
        setup.dataDir = dir / "data";
        setup.traceFile = dir / ("copy" + std::to_string(copy) + ".jsonl");
        engine::Engine game(setup);
        engine::EnterContext inForce(game.context());
        if (prepare) prepare(game);
        char none;
        while (read(start[0], &none, 1) > 0) {}
        _exit(game.ok() && play(game) ? 0 : 1);
    }
    close(start[0]);
    usleep(200000);  // both copies up and waiting
    close(start[1]);
    for (pid_t copy : copies) {
        int status = 0;
        EXPECT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed";
    }
    std::ifstream file(dir / "data" / "settings");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace bt::testing

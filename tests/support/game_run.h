#pragma once
// The game run as its own program on a script, in a folder of the run's own, with its
// trace, exit status and error output read back.
#include "tests/support/scratch.h"
#include "tests/support/trace_reader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace bt::testing {

struct GameRun {
    int status = -1;                 // the exit status; -1 when the program did not exit
    std::vector<std::string> trace;  // one JSON object a line
    std::string errors;              // what the program wrote to stderr

    // The events of one kind whose fields hold the given values.
    std::vector<std::string> events(const std::string& ev, const Fields& match = {}) const {
        return selectEvents(trace, ev, match);
    }
    // The events of one kind about one object, e.g. the texts of "scoretext".
    std::vector<std::string> about(const std::string& ev, const std::string& object) const {
        return events(ev, {{"object", object}});
    }
};

struct GameRunOptions {
    std::string environment;  // set for the program alone, e.g. "LC_ALL=de_DE.UTF-8"
    bool headless = true;     // false: a window, for screenshots
};

// Runs the game in dir (made by scratch) with its data in dir/data, which later runs in
// the same folder find as a returning player's. Seed 1 unless args give another.
inline GameRun runGame(const std::filesystem::path& dir, const std::string& script, const std::string& args,
                       const GameRunOptions& options = {}) {
    std::ofstream(dir / "script.txt") << script;
    std::filesystem::remove(dir / "trace.jsonl");
    std::string seed = args.find("--seed") == std::string::npos ? " --seed 1" : "";
    std::string cmd = options.environment + " " + std::string(BT_BINARY) + (options.headless ? " --headless" : "") + seed +
                      " --data-dir " + (dir / "data").string() + " --script " + (dir / "script.txt").string() + " --trace " +
                      (dir / "trace.jsonl").string() + " " + args + " 2>" + (dir / "stderr.txt").string();
    GameRun run;
    int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.trace = readTrace(dir / "trace.jsonl");
    std::ifstream err(dir / "stderr.txt");
    run.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace bt::testing

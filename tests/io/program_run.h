#pragma once
// The game program run with exactly the arguments a test gives, its status and error output
// read back, and the small files such runs need.
#include "tests/support/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace bt::testing {

struct ProgramRun {
    int status = -1;     // the exit status; -1 when the program did not exit
    std::string errors;  // what it wrote to stderr
};

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Runs "program args" in dir through the shell (prefix goes before it, e.g. "ulimit -f 8;").
// A run that hangs is stopped after a minute and reads as status -1.
inline ProgramRun runProgram(const std::filesystem::path& dir, const std::string& args,
                             const std::string& program = BT_BINARY, const std::string& prefix = "") {
    std::string cmd = "cd " + dir.string() + " && " + prefix + " timeout 60 " + program + " " + args + " 2>" +
                      (dir / "stderr.txt").string() + " >/dev/null";
    int raw = std::system(cmd.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) && WEXITSTATUS(raw) != 124 ? WEXITSTATUS(raw) : -1;
    run.errors = fileText(dir / "stderr.txt");
    return run;
}

// How often text occurs in errors.
inline int occurrences(const std::string& errors, const std::string& text) {
    int n = 0;
    for (auto at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1)) ++n;
    return n;
}

}  // namespace bt::testing

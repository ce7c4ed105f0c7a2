/*
 * Runs the game binary through the shell in a folder of its own and collects what it leaves
 * behind: exit status, trace lines and error output. The script is written first, and the result
 * files are read only after the program has ended. The remaining helpers pick values out of the
 * collected trace by scanning text, not by parsing JSON in full.
 */
#pragma once
// Runs the headless game with a script and reads its trace back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bt::testing {

struct GameRun {
    int status = -1;
    std::vector<std::string> trace;  // one JSON object a line
    std::string errors;              // what the program wrote to stderr
};

// The process id keeps test programs running side by side apart. Calling it again with the same
// name in one process wipes the earlier folder.
inline std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("bt-scenario-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline GameRun runGame(const std::string& name, const std::string& script, const std::string& args) {
    auto dir = scratch(name);
    std::ofstream(dir / "script.txt") << script;
    // args goes through the shell unquoted, so one string can carry several options.
    std::string cmd = std::string(BT_BINARY) + " --headless --seed 1 --data-dir " + (dir / "data").string() + " --script " +
                      (dir / "script.txt").string() + " --trace " + (dir / "trace.jsonl").string() + " " + args + " 2>" +
                      (dir / "stderr.txt").string();
    GameRun run;
    int raw = std::system(cmd.c_str());
    // -1 marks a run that did not end by an ordinary exit.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) run.trace.push_back(line);
    std::ifstream err(dir / "stderr.txt");
    std::stringstream s;
    s << err.rdbuf();
    run.errors = s.str();
    return run;
}

// The text after "key": in a flat JSON line, up to the next comma or brace at depth 0.
inline std::string field(const std::string& line, const std::string& key) {
    // The quotes and colon belong to the search, so looking for "ev" does not stop at "event".
    std::string needle = "\"" + key + "\":";
    auto at = line.find(needle);
    if (at == std::string::npos) return {};
    at += needle.size();
    int depth = 0;
    bool quoted = false;
    std::size_t end = at;
    for (; end < line.size(); ++end) {
        char c = line[end];
        if (quoted) {
            // Skips the escaped character, so a quote written as \" does not end the string.
            if (c == '\\') ++end;
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        else if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if ((c == ',' || c == '}') && depth == 0) break;
    }
    std::string v = line.substr(at, end - at);
    // Only the outer quotes go; escapes inside stay as written.
    if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

inline std::vector<float> numbers(const std::string& array) {
    std::vector<float> out;
    // Without a bracket, find gives npos, which plus 1 wraps to 0, so the whole text is read. In
    // "[1,2.5]" the last item is "2.5]", and strtof stops at the bracket.
    std::stringstream s(array.substr(array.find('[') + 1));
    for (std::string item; std::getline(s, item, ',');) out.push_back(std::strtof(item.c_str(), nullptr));
    return out;
}

inline std::vector<std::string> events(const GameRun& run, const std::string& ev) {
    std::vector<std::string> out;
    for (const auto& line : run.trace)
        if (field(line, "ev") == ev) out.push_back(line);
    return out;
}

}  // namespace bt::testing

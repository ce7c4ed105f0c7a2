#pragma once
// Reading the trace's flat JSON lines, and running the headless game with a script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace bt::testing {

// The value after "key": in a flat JSON line, unquoted; arrays stay as written.
inline std::string field(const std::string& line, const std::string& key) {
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
    if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
    std::string unescaped;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            ++i;
            unescaped += v[i] == 'n' ? '\n' : v[i];
        } else {
            unescaped += v[i];
        }
    }
    return unescaped;
}

inline double timeOf(const std::string& line) { return std::strtod(field(line, "t").c_str(), nullptr); }

struct GameRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string errors;

    std::vector<std::string> events(const std::string& ev) const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (field(line, "ev") == ev) out.push_back(line);
        return out;
    }
    // The events of one kind about one object, e.g. the texts of "scoretext".
    std::vector<std::string> about(const std::string& ev, const std::string& object) const {
        std::vector<std::string> out;
        for (const auto& line : events(ev))
            if (field(line, "object") == object) out.push_back(line);
        return out;
    }
};

inline std::filesystem::path runsFolder() {
    return std::filesystem::temp_directory_path() / ("bt-classic-runs-" + std::to_string(::getpid()));
}

// The runs' folders go when the test program ends.
struct RunsFolderCleanup {
    ~RunsFolderCleanup() {
        std::error_code ignored;
        std::filesystem::remove_all(runsFolder(), ignored);
    }
};
inline RunsFolderCleanup runsFolderCleanup;

// A folder of its own for one run; its data folder keeps the settings between runs.
inline std::filesystem::path runFolder(const std::string& name) {
    auto dir = runsFolder() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

inline GameRun runGame(const std::filesystem::path& dir, const std::string& script, const std::string& args) {
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(BT_BINARY) + " --headless --seed 1 --data-dir " + (dir / "data").string() + " --script " +
                      (dir / "script.txt").string() + " --trace " + (dir / "trace.jsonl").string() + " " + args + " 2>" +
                      (dir / "stderr.txt").string();
    GameRun run;
    int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    std::ifstream err(dir / "stderr.txt");
    std::stringstream s;
    s << err.rdbuf();
    run.errors = s.str();
    return run;
}

}  // namespace bt::testing

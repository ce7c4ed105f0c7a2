#pragma once
// Runs the headless game for the bomb-match tests and reads its trace: a script of
// player actions in, JSON Lines out, one flat object a line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bt::bombtest {

namespace fs = std::filesystem;

// The text after "key": in a flat JSON line, up to the next comma or brace outside
// quotes and brackets; quotes are taken off a string.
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
    return v;
}

inline std::vector<float> numbers(const std::string& array) {
    std::vector<float> out;
    std::stringstream s(array.substr(array.find('[') + 1));
    for (std::string item; std::getline(s, item, ',');) out.push_back(std::strtof(item.c_str(), nullptr));
    return out;
}

struct Event {
    double t = 0;
    std::string line;
    std::string operator[](const std::string& key) const { return field(line, key); }
};

struct Played {
    int status = -1;
    std::vector<Event> events;
    std::string errors;

    // Every event of a kind whose fields hold the given values.
    std::vector<Event> all(const std::string& ev, const std::map<std::string, std::string>& match = {}) const {
        std::vector<Event> out;
        for (const Event& e : events) {
            if (e["ev"] != ev) continue;
            bool ok = true;
            for (const auto& [k, v] : match) ok = ok && e[k] == v;
            if (ok) out.push_back(e);
        }
        return out;
    }
    std::optional<Event> first(const std::string& ev, const std::map<std::string, std::string>& match = {},
                               double after = -1) const {
        for (const Event& e : all(ev, match))
            if (e.t > after) return e;
        return std::nullopt;
    }
    // When the text widget first showed this text; -1 when it never did.
    double textAt(const std::string& object, const std::string& text, double after = -1) const {
        auto e = first("text", {{"object", object}, {"text", text}}, after);
        return e ? e->t : -1;
    }
    // The clock time at which the bomb match was loaded.
    double matchStart() const {
        auto e = first("scene", {{"index", "1"}});
        return e ? e->t : -1;
    }
    // The text the widget showed at time t (set at or before it); "" when never set.
    // The trace gives times to the millisecond, so t is taken a little generously.
    std::string textAtTime(const std::string& object, double t) const {
        std::string shown;
        for (const Event& e : all("text", {{"object", object}}))
            if (e.t <= t + 1e-3) shown = e["text"];
        return shown;
    }
};

inline fs::path scratchRoot() { return fs::temp_directory_path() / ("bt-bomb-" + std::to_string(::getpid())); }

// The runs' folders stay behind only when a test failed, to be looked at.
struct ScratchCleanup : ::testing::Environment {
    void TearDown() override {
        if (::testing::UnitTest::GetInstance()->Passed()) fs::remove_all(scratchRoot());
    }
};
inline ::testing::Environment* const scratchCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

inline fs::path scratch(const std::string& name) {
    auto dir = scratchRoot() / name;
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    return dir;
}

// Settings as the game stores them, for a run that starts from earlier play.
inline void writeSettings(const fs::path& dir, const std::map<std::string, int>& values) {
    std::ofstream out(dir / "data" / "settings");
    out << "blocktower-settings 1\n";
    for (const auto& [k, v] : values) out << k << ' ' << v << '\n';
}

// Runs the game in dir (made by scratch) so that several runs can share its data.
// Seed 1 unless args give another; env, when given, prefixes the command (e.g. "LC_ALL=de_DE.UTF-8").
inline Played runIn(const fs::path& dir, const std::string& script, const std::string& args, const std::string& env = "") {
    std::ofstream(dir / "script.txt") << script;
    fs::remove(dir / "trace.jsonl");
    std::string seed = args.find("--seed") == std::string::npos ? " --seed 1" : "";
    std::string cmd = env + " " + std::string(BT_BINARY) + " --headless" + seed + " --data-dir " + (dir / "data").string() + " --script " +
                      (dir / "script.txt").string() + " --trace " + (dir / "trace.jsonl").string() + " " + args + " 2>" +
                      (dir / "stderr.txt").string();
    Played run;
    int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) run.events.push_back({std::strtod(field(line, "t").c_str(), nullptr), line});
    std::ifstream err(dir / "stderr.txt");
    std::stringstream s;
    s << err.rdbuf();
    run.errors = s.str();
    return run;
}

inline Played run(const std::string& name, const std::string& script, const std::string& args, const std::string& env = "") {
    return runIn(scratch(name), script, args, env);
}

// Menu actions that choose a match length (scrollbar position 0..1) and start the match;
// the match scene is loaded about 0.4 s later.
inline std::string startMatch(float lengthPosition = 0.f) {
    return "at 0.05 scrollbar \"OyunSureScrollBar\" " + std::to_string(lengthPosition) +
           "\nat 0.1 press widget \"OyunaBasla\"\nat 0.15 release widget \"OyunaBasla\"\n";
}

inline std::string at(double t, const std::string& action) { return "at " + std::to_string(t) + " " + action + "\n"; }

// Selects a block with a short tap and pushes it with the hold button from `from` to `to`.
inline std::string pushBlock(double from, double to, const std::string& block, const std::string& button = "SolYon") {
    return at(from - 0.2, "press object \"" + block + "\"") + at(from - 0.1, "release object \"" + block + "\"") +
           at(from, "press widget \"" + button + "\"") + at(to, "release widget \"" + button + "\"");
}

// One frame of the headless run.
inline constexpr double frame = 1.0 / 60;

}  // namespace bt::bombtest

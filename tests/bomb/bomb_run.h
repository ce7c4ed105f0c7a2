#pragma once
// The bomb-match tests' view of a headless run: its events with their times, and the
// texts, sounds and scenes of a match.
#include "tests/support/game_run.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bt::bombtest {

namespace fs = std::filesystem;
using testing::numbers;
using testing::scratch;

struct Event {
    double t = 0;
    std::string line;
    std::string operator[](const std::string& key) const { return testing::field(line, key); }
};

struct Played : testing::GameRun {
    // Every event of a kind whose fields hold the given values.
    std::vector<Event> all(const std::string& ev, const testing::Fields& match = {}) const {
        std::vector<Event> out;
        for (const auto& line : events(ev, match)) out.push_back({testing::timeOf(line), line});
        return out;
    }
    std::optional<Event> first(const std::string& ev, const testing::Fields& match = {}, double after = -1) const {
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

// Settings as the game stores them, for a run that starts from earlier play.
inline void writeSettings(const fs::path& dir, const std::map<std::string, int>& values) {
    fs::create_directories(dir / "data");
    std::ofstream out(dir / "data" / "settings");
    out << "blocktower-settings 1\n";
    for (const auto& [k, v] : values) out << k << ' ' << v << '\n';
}

// Runs the game in dir (made by scratch) so that several runs can share its data.
// env, when given, is set for the game alone (e.g. "LC_ALL=de_DE.UTF-8").
inline Played runIn(const fs::path& dir, const std::string& script, const std::string& args, const std::string& env = "") {
    testing::GameRunOptions options;
    options.environment = env;
    return {testing::runGame(dir, script, args, options)};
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

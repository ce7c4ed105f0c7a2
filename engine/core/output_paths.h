#pragma once
// Files the game writes at the player's request (a trace, screenshots) must never be
// files it reads: a trace named like the settings file would wipe a banked score.
#include <filesystem>
#include <string>
#include <vector>

namespace bt::engine {

struct GameInput {
    std::filesystem::path file;
    std::string what;  // "the settings file", "the configuration", ...
};

// What output would overwrite: the input that is the same file (however the path is
// spelt: "./x/../settings", a link), a temporary of the settings file being written
// (settings.tmp...), or "" when output is safe to write.
std::string overwrittenInput(const std::filesystem::path& output, const std::filesystem::path& settingsFile,
                             const std::vector<GameInput>& inputs);

}  // namespace bt::engine

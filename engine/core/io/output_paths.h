#pragma once
// Files the game writes at the player's request (a trace, screenshots) must never be
// files it reads, nor one another: a trace named like the settings file would wipe a
// banked score, a screenshot named like the trace would replace it.
#include <filesystem>
#include <string>
#include <vector>

namespace bt::engine {

// A file of the run that an output must leave alone.
struct GameFile {
    std::filesystem::path file;
    std::string what;  // "the configuration", "the trace", ...
};

// What output would overwrite: the settings file or one of files that is the same file
// (however the path is spelt: "./x/../settings", a link), a temporary of the settings file
// being written (settings.tmp...) or its lock (settings.lock), or "" when output is safe
// to write.
std::string overwrittenFile(const std::filesystem::path& output, const std::filesystem::path& settingsFile,
                            const std::vector<GameFile>& files);

}  // namespace bt::engine

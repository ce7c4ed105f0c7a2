/*
 * Compares a planned output path with the run's own files and names the first one it would
 * overwrite. The settings file is tested first, then the temporary and lock names beside it, then
 * the listed files in order. An empty result means none matched.
 */
#include "engine/core/io/output_paths.h"

namespace bt::engine {

namespace fs = std::filesystem;

namespace {

// Absolute, with links and ".." resolved as far as the path exists.
fs::path resolved(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec) return file.lexically_normal();
    fs::path r = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : r;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Two existing paths are compared by identity on disk; when either is missing, only their
    // resolved spellings can be compared.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);  // hard links too
    return resolved(a) == resolved(b);
}

}  // namespace

std::string overwrittenFile(const fs::path& output, const fs::path& settingsFile, const std::vector<GameFile>& files) {
    if (sameFile(output, settingsFile)) return "the settings file";
    fs::path out = resolved(output);
    fs::path settings = resolved(settingsFile);
    if (out.parent_path() == settings.parent_path()) {
        const std::string name = out.filename().string(), settingsName = settings.filename().string();
        // A prefix test, since each write's temporary has its own ending, such as
        // settings.tmp-4321-1.
        if (name.starts_with(settingsName + ".tmp")) return "the settings file's temporary copy";
        if (name == settingsName + ".lock") return "the settings file's lock";
    }
    for (const GameFile& file : files)
        if (!file.file.empty() && sameFile(output, file.file)) return file.what;
    return {};
}

}  // namespace bt::engine

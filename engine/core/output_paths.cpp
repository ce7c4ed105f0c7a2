/*
 * Tells whether a file about to be written is one the game reads, comparing the files themselves
 * where they exist and resolved paths otherwise, and returns the description of the first match.
 */
#include "engine/core/output_paths.h"

namespace bt::engine {

namespace fs = std::filesystem;

namespace {

// Absolute, with links and ".." resolved as far as the path exists.
fs::path resolved(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    // Errors fall back to tidying the path as text, so a path that cannot be resolved still gets
    // compared.
    if (ec) return file.lexically_normal();
    fs::path r = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : r;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);  // hard links too
    return resolved(a) == resolved(b);
}

}  // namespace

std::string overwrittenInput(const fs::path& output, const fs::path& settingsFile, const std::vector<GameInput>& inputs) {
    if (sameFile(output, settingsFile)) return "the settings file";
    fs::path out = resolved(output);
    fs::path settings = resolved(settingsFile);
    // For a settings file named "settings", both "settings.tmp" and "settings.tmp2" in the same
    // directory match, whether or not they exist yet.
    if (out.parent_path() == settings.parent_path() &&
        out.filename().string().starts_with(settings.filename().string() + ".tmp"))
        return "the settings file's temporary copy";
    for (const GameInput& input : inputs)
        if (!input.file.empty() && sameFile(output, input.file)) return input.what;
    return {};
}

}  // namespace bt::engine

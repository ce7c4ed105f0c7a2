#pragma once
// The shipped configuration: advertisement units, test devices and store links.
// Lines read `key = value`; a line whose first non-blank character is `#` is a comment
// (a `#` later in a line belongs to the value, so links may carry one).
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt::engine {

class ConfigFile {
public:
    // Reads the file; none with error naming the file (and line) when it is not a readable
    // regular file or cannot be parsed.
    static std::optional<ConfigFile> load(const std::filesystem::path& file, std::string& error);

    // The shipped configuration as built into the program: the value of any key that the
    // file in use does not set, and every value when no file is found.
    static const ConfigFile& builtIn();

    // Where the game looks for its configuration when none is named, in this order:
    // beside the program (a fresh build), then the data folder of an installed game.
    static std::vector<std::filesystem::path> searchPaths(const std::filesystem::path& programDir);

    // Parses text; origin names it in errors ("origin:LINE: ...").
    static std::optional<ConfigFile> parse(std::string_view text, std::string_view origin, std::string& error);

    // The value with surrounding blanks trimmed, or fallback when the key is absent.
    std::string get(std::string_view key, std::string_view fallback = "") const;

    // The value split at commas, each item trimmed, empty items left out; empty when absent.
    std::vector<std::string> list(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace bt::engine

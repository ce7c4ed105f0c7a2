/*
 * Turns `key = value` text into a map that get and list look up by key. load and builtIn both end
 * in parse, which stops at the first bad line, so a caller gets a whole configuration or none. The
 * map keeps each value as one trimmed string; splitting at commas waits until list is called.
 */
#include "engine/core/io/config_file.h"

#include "engine/core/io/read_file.h"

#include <algorithm>

namespace bt::engine {

namespace {

// The result is a view into s and must not outlive its text. Counting '\r' as a blank lets files
// with CRLF line ends parse.
std::string_view trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r";
    std::size_t first = s.find_first_not_of(blanks);
    // For an all-blank s, first is npos, and substr would throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

// Written at build time from config/blocktower.conf.
extern const std::string_view shippedConfigText;

std::optional<ConfigFile> ConfigFile::load(const std::filesystem::path& file, std::string& error) {
    std::string text, reason;
    if (!readRegularFile(file, text, reason)) {
        error = file.string() + ": cannot open (" + reason + ")";
        return std::nullopt;
    }
    return parse(text, file.string(), error);
}

const ConfigFile& ConfigFile::builtIn() {
    static const ConfigFile shipped = [] {
        std::string error;
        // Should the built-in text fail to parse, the result is an empty configuration and the
        // error is dropped.
        return parse(shippedConfigText, "built-in configuration", error).value_or(ConfigFile{});
    }();
    return shipped;
}

std::vector<std::filesystem::path> ConfigFile::searchPaths(const std::filesystem::path& programDir) {
    return {(programDir / "config" / "blocktower.conf").lexically_normal(),
            (programDir / BT_DATA_FROM_PROGRAM / "blocktower.conf").lexically_normal()};
}

std::optional<ConfigFile> ConfigFile::parse(std::string_view text, std::string_view origin, std::string& error) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    ConfigFile config;
    std::map<std::string, std::size_t, std::less<>> firstLine;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        // A last line without a newline ends at text.size(); pos then becomes size + 1, which ends
        // the loop.
        std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;

        auto fail = [&](const std::string& what) {
            error = std::string(origin) + ":" + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        // Only the first '=' splits: `link = a?b=c` gives the key `link` and the value `a?b=c`.
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fail("expected 'key = value'");
        std::string_view key = trim(line.substr(0, equals));
        if (key.empty()) return fail("missing key before '='");
        if (!std::all_of(key.begin(), key.end(), isKeyChar))
            return fail("key '" + std::string(key) + "' may hold only letters, digits, '.', '_' and '-'");
        // emplace leaves an existing entry alone, so seen still holds the line that set the key
        // first.
        auto [seen, fresh] = firstLine.emplace(std::string(key), lineNo);
        if (!fresh)
            return fail("key '" + std::string(key) + "' is already set on line " + std::to_string(seen->second));
        config.values_.emplace(std::string(key), std::string(trim(line.substr(equals + 1))));
    }
    return config;
}

std::string ConfigFile::get(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    // A key set to nothing, as in `key =`, gives the empty string, not fallback.
    return std::string(it == values_.end() ? fallback : std::string_view(it->second));
}

std::vector<std::string> ConfigFile::list(std::string_view key) const {
    std::vector<std::string> items;
    auto it = values_.find(key);
    if (it == values_.end()) return items;
    std::string_view rest = it->second;
    // "a, ,b," gives "a" and "b": the blank item and the empty rest after the last comma are
    // skipped.
    while (true) {
        std::size_t comma = rest.find(',');
        std::string_view item = trim(rest.substr(0, comma));
        if (!item.empty()) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return items;
}

}  // namespace bt::engine

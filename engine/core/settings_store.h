#pragma once
// The player's persistent integer settings (language, total score, advertisement counters).
// They live in one small text file that every write replaces whole, so a crash or a kill
// in the middle of a match loses nothing that was set before it.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt::engine {

class SettingsStore {
public:
    // Opens the file "settings" in dir, creating dir if needed. A damaged file is renamed
    // aside ("settings.damaged-1", "-2", ... never over an earlier one) and the store starts
    // empty. Every such event, and a dir or file that cannot be used, adds one line to notes;
    // when the old file can be neither read nor set aside, writes stay in memory so it is kept.
    static SettingsStore open(const std::filesystem::path& dir, std::vector<std::string>& notes);

    // $XDG_DATA_HOME/blocktower, else $HOME/.local/share/blocktower, else ./blocktower.
    static std::filesystem::path defaultDir();

    // The stored value, or none when the key was never set.
    std::optional<int> get(std::string_view key) const;

    // Stores the value and writes the whole file at once (temporary file, sync, rename).
    // Returns false when the disk refuses; the value is then kept for this run only.
    // A key that is empty or holds a line break is refused and not stored.
    bool set(std::string_view key, int value);

    const std::filesystem::path& file() const { return file_; }

private:
    bool writeFile() const;

    std::filesystem::path file_;
    bool writable_ = true;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace bt::engine

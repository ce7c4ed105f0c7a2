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
    // aside ("settings.damaged-1", "-2", ... never over an earlier one); the store keeps
    // every line of it that parses and writes those anew (none from a file that is not
    // ours). Every such event, and a dir or file that cannot be used, adds one line to
    // notes; when the old file can be neither read nor set aside, writes stay in memory so
    // it is kept.
    static SettingsStore open(const std::filesystem::path& dir, std::vector<std::string>& notes);

    // $XDG_DATA_HOME/blocktower, else $HOME/.local/share/blocktower, else ./blocktower.
    static std::filesystem::path defaultDir();

    // The stored value, or none when the key was never set.
    std::optional<int> get(std::string_view key) const;

    // Stores the value and writes the whole file at once (a temporary file of this write's
    // own, "settings.tmp-<pid>-<n>", synced and renamed over it). Returns false when the
    // disk refuses, with the system's reason in writeError(); the value is then kept for
    // this run only. A key that is empty or holds a line break is refused and not stored.
    bool set(std::string_view key, int value);
    const std::string& writeError() const { return writeError_; }

    const std::filesystem::path& file() const { return file_; }

private:
    bool writeFile();

    std::filesystem::path file_;
    bool writable_ = true;
    std::string writeError_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace bt::engine

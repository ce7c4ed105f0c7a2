#pragma once
// The player's persistent integer settings (language, total score, advertisement counters).
// They live in one small text file that every write replaces whole, so a crash or a kill
// in the middle of a match loses nothing that was set before it. Two copies of the game
// may share the file: a write takes a lock beside it, reads what is on disk at that
// moment and changes only its own key, so neither copy ever undoes the other's values.
#include "engine/core/io/settings_disk.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bt::engine {

class SettingsStore {
public:
    // Receives one line for each thing worth telling: a damaged file set aside, a folder or
    // file that cannot be used.
    using Notes = std::function<void(std::string)>;
    // Works out a key's new value from the one stored on disk at the moment of the write
    // (none when the key was never set).
    using Change = std::function<int(std::optional<int>)>;

    // Opens the file "settings" in dir, creating dir if needed; a "settings" that is a link
    // is followed, and its target is read and written (the lock and temporary files go
    // beside the target). A damaged file is renamed aside ("settings.damaged-1", "-2", ...
    // never over an earlier one); the store keeps every line of it that parses and writes
    // those anew (none from a file that is not ours). When the old file can be neither read
    // nor set aside, or the link leads nowhere usable, writes stay in memory so it is kept.
    // disk is told of every write and must outlive the store.
    static SettingsStore open(const std::filesystem::path& dir, Notes notes, SettingsDisk& disk = localDisk());

    // $XDG_DATA_HOME/blocktower, else $HOME/.local/share/blocktower, else ./blocktower.
    static std::filesystem::path defaultDir();

    // The value on disk now, with what another copy of the game wrote since this one
    // opened; a value this run could not write is read as written. None when never set.
    std::optional<int> get(std::string_view key);

    // Stores the value: under the lock ("settings.lock"), the file as it is on disk now with
    // this key changed is written whole at once (a temporary file of this write's own,
    // "settings.tmp-<pid>-<n>", synced and renamed over it). Returns false when the disk
    // refuses, with the system's reason in writeError(); the value is then kept for this
    // run only. A key that is empty or holds a line break is refused and not stored.
    bool set(std::string_view key, int value);
    // The same with the new value worked out from the stored one under the lock, so an
    // addition adds to what another copy stored, never to an older reading. change is
    // called once, also for a write that is then refused.
    bool update(std::string_view key, const Change& change);
    const std::string& writeError() const { return writeError_; }

    // The file read and written: the link's target when "settings" is a link.
    const std::filesystem::path& file() const { return file_; }

private:
    static SettingsDisk& localDisk();

    using Values = std::map<std::string, int, std::less<>>;

    bool load(std::string& error);
    bool writeFile(const Values& values, std::string& error);

    std::filesystem::path file_;
    Notes notes_;
    SettingsDisk* disk_ = &localDisk();
    bool writable_ = true;
    std::string writeError_;
    Values stored_;   // the file's values as last read
    Values unsaved_;  // values this run wrote that the disk refused, kept for the run
};

}  // namespace bt::engine

#include "engine/core/io/settings_store.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace bt::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view marker = "blocktower-settings 1";

using Values = std::map<std::string, int, std::less<>>;

// What a settings file holds: every line that parses, and a note for each line that
// did not (or that was read with a doubt). A file that is not ours holds nothing.
struct Parsed {
    Values values;
    std::vector<std::string> dropped;
    bool ours = true;
};

std::string_view trimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

Parsed parseSettings(std::string_view text) {
    Parsed parsed;
    if (text.empty()) {
        parsed.ours = false;
        parsed.dropped.push_back("the file is empty");
        return parsed;
    }
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        bool lineEnd = end != std::string_view::npos;
        if (!lineEnd) end = text.size();
        std::string_view line = trimEnd(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        std::string where = "line " + std::to_string(lineNo) + ": ";
        if (lineNo == 1) {
            if (line != marker) {
                parsed.ours = false;
                parsed.dropped.push_back(where + "not a settings file of this game");
                return parsed;
            }
            continue;
        }
        if (line.empty()) continue;
        // Split at the last space so a key may itself hold spaces.
        std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos || space == 0) {
            parsed.dropped.push_back(where + "expected a key and a value, dropped");
            continue;
        }
        std::string_view number = line.substr(space + 1);
        int value = 0;
        auto [last, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (ec != std::errc{} || last != number.data() + number.size()) {
            parsed.dropped.push_back(where + "the value is not a whole number in range, dropped");
            continue;
        }
        std::string key(line.substr(0, space));
        // A key set twice keeps its later value, as a later write would have left it.
        if (!parsed.values.insert_or_assign(key, value).second)
            parsed.dropped.push_back(where + "\"" + key + "\" set again, the later value kept");
        if (!lineEnd) parsed.dropped.push_back(where + "cut short, kept as read");
    }
    return parsed;
}

// One clause for the log: the first few notes and how many more there were.
std::string summary(const std::vector<std::string>& notes) {
    constexpr std::size_t shown = 3;
    std::string text;
    for (std::size_t i = 0; i < notes.size() && i < shown; ++i) text += (i ? "; " : "") + notes[i];
    if (notes.size() > shown) text += "; and " + std::to_string(notes.size() - shown) + " more";
    return text;
}

std::string systemReason(std::string_view step, const fs::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// Temporary files left by a copy of the game that was killed mid-write; those of a copy
// still running are left alone.
void removeStaleTemporaries(const fs::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".tmp-";
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here leaves the file intact.
void syncDir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path freeDamagedName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

// Where "settings" leads when it is a link, followed link by link as the system would (so
// a link to a file not yet made leads to where it will be made); the file itself when it is
// no link. None, with the reason, when it leads into no folder.
std::optional<fs::path> followLinks(const fs::path& file, std::string& error) {
    constexpr int maxLinks = 40;  // as the system's own limit
    fs::path at = file;
    for (int links = 0; links <= maxLinks; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) {
            if (links == 0) return at;
            fs::path folder = fs::canonical(at.parent_path().empty() ? "." : at.parent_path(), ec);
            if (ec) {
                error = "its target " + at.string() + " is in no folder that can be used (" + ec.message() + ")";
                return std::nullopt;
            }
            return folder / at.filename();
        }
        fs::path target = fs::read_symlink(at, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    error = std::strerror(ELOOP);
    return std::nullopt;
}

// What the file holds now. Every write replaces it whole by a rename, so it reads without
// the lock: a reader sees either the old file or the new one.
struct OnDisk {
    bool exists = true;
    bool readable = true;
    Parsed parsed;
};

OnDisk readSettings(const fs::path& file) {
    OnDisk disk;
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        disk.exists = false;
        return disk;
    }
    std::string text;
    disk.readable = fs::is_regular_file(status);
    if (disk.readable) {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        disk.readable = in.is_open() && !in.bad();
    }
    if (disk.readable) disk.parsed = parseSettings(text);
    return disk;
}

// The lock one writer at a time holds, on a file of its own beside the settings (the file
// itself is replaced by every write, so it cannot carry a lock). The system lets it go when
// its holder ends, even by kill -9.
class WriteLock {
public:
    WriteLock() = default;
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool take(const fs::path& settingsFile, std::string& error) {
#ifdef __EMSCRIPTEN__
        // The page's files are its own copy in memory and it runs one game at a time, so
        // nothing else can write them while this copy does.
        static_cast<void>(settingsFile);
        static_cast<void>(error);
        return true;
#else
        fs::path file = settingsFile;
        file += ".lock";
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            error = systemReason("cannot create", file);
            return false;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            error = systemReason("cannot lock", file);
            return false;
        }
        return true;
#endif
    }

private:
    int fd_ = -1;
};

std::optional<int> lookUp(const Values& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace

SettingsDisk& SettingsStore::localDisk() {
    static LocalDisk disk;
    return disk;
}

SettingsStore SettingsStore::open(const fs::path& dir, Notes notes, SettingsDisk& disk) {
    SettingsStore store;
    store.notes_ = std::move(notes);
    store.disk_ = &disk;
    store.file_ = dir / "settings";
    auto refuse = [&](const std::string& why) {
        store.writable_ = false;
        store.notes_("settings: " + why + "; it is left as it is and settings last for this run only");
        return std::move(store);
    };

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        store.notes_("settings: cannot create " + dir.string() + " (" + ec.message() +
                     "); settings last for this run only");
        return store;
    }
    std::string error;
    std::optional<fs::path> target = followLinks(store.file_, error);
    if (!target) return refuse(store.file_.string() + " is a link that cannot be followed (" + error + ")");
    store.file_ = *target;

    removeStaleTemporaries(store.file_);
    // Without a lock (a folder this copy cannot write in) the file still reads safely.
    WriteLock lock;
    lock.take(store.file_, error);
    if (!store.load(error)) return refuse(error);
    return store;
}

fs::path SettingsStore::defaultDir() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return fs::path(dataHome) / "blocktower";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return fs::path(home) / ".local" / "share" / "blocktower";
    return fs::path("blocktower");
}

// Reads the file into stored_, with the lock held: a damaged one is kept as it was for a
// look later, and what parsed is written anew. False, with the reason, when the file can
// be neither read nor set aside.
bool SettingsStore::load(std::string& error) {
    OnDisk disk = readSettings(file_);
    const std::string name = file_.string();
    if (!disk.exists) {
        stored_.clear();
        return true;
    }
    if (!disk.readable) {
        error = "cannot read " + name;
        return false;
    }
    Parsed& parsed = disk.parsed;
    if (parsed.dropped.empty()) {
        stored_ = std::move(parsed.values);
        return true;
    }
    std::string damage = name + " is damaged (" + summary(parsed.dropped) + ")";
    fs::path aside = freeDamagedName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    if (ec) {
        error = damage + " and cannot be moved aside (" + ec.message() + ")";
        return false;
    }
    stored_ = std::move(parsed.values);
    std::string kept = stored_.empty() ? "starting from defaults"
                                       : "kept " + std::to_string(stored_.size()) + " settings that read well";
    notes_("settings: " + damage + "; moved to " + aside.string() + ", " + kept);
    std::string writeError;
    if (!stored_.empty() && !writeFile(stored_, writeError)) {
        unsaved_.insert(stored_.begin(), stored_.end());
        notes_("settings: could not write " + name + " (" + writeError + "); settings last for this run only");
    }
    return true;
}

std::optional<int> SettingsStore::get(std::string_view key) {
    if (writable_) {
        OnDisk disk = readSettings(file_);
        if (!disk.exists) {
            stored_.clear();
        } else if (disk.readable && disk.parsed.dropped.empty()) {
            stored_ = std::move(disk.parsed.values);
        } else {
            // Damaged or made unreadable since: set aside as at the start, else the last
            // good reading stands.
            WriteLock lock;
            std::string error;
            if (lock.take(file_, error)) load(error);
        }
    }
    if (auto unsaved = lookUp(unsaved_, key)) return unsaved;
    return lookUp(stored_, key);
}

bool SettingsStore::set(std::string_view key, int value) {
    return update(key, [value](std::optional<int>) { return value; });
}

bool SettingsStore::update(std::string_view key, const Change& change) {
    const bool keyFits = !key.empty() && key.find('\n') == std::string_view::npos;
    std::string error = !keyFits    ? "a key must be one line and not empty"
                        : !writable_ ? "the settings file could not be read or set aside, so it is left as it is"
                                     : "";
    WriteLock lock;
    bool ok = error.empty() && lock.take(file_, error) && load(error);
    // The base is what is on disk now; when that cannot be read, what this run last knew.
    std::optional<int> base = lookUp(stored_, key);
    if (auto unsaved = lookUp(unsaved_, key); unsaved && !ok) base = unsaved;
    int value = change(base);
    if (!keyFits) {
        writeError_ = error;
        return false;
    }
    if (ok) {
        Values next = stored_;
        next.insert_or_assign(std::string(key), value);
        ok = writeFile(next, error);
        if (ok) {
            stored_ = std::move(next);
            if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        }
    }
    if (!ok) {
        unsaved_.insert_or_assign(std::string(key), value);
        writeError_ = error;
    }
    return ok;
}

bool SettingsStore::writeFile(const Values& values, std::string& error) {
    std::string text(marker);
    text += '\n';
    for (const auto& [key, value] : values) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }

    // A name of its own for every write, so two copies of the game never share one.
    static std::atomic<unsigned> writes{0};
    fs::path temp = file_;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writes);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = systemReason("cannot create", temp);
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = systemReason("cannot write", temp);
    if (::close(fd) != 0 && ok) {
        error = systemReason("cannot write", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        error = systemReason("cannot rename it to", file_);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDir(file_.parent_path());
    disk_->written();
    return true;
}

}  // namespace bt::engine

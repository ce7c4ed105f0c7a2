/*
 * Keeps integer settings in memory and mirrors them to a text file of a marker line followed by
 * one "key value" line per setting. Opening parses the file into the map; if anything in it raises
 * a note, the file is renamed aside and the readable values are written anew. Each accepted set
 * changes the map first and then rewrites the whole file through a synced temporary and a rename.
 * Once writable_ is false, set no longer touches the disk, which protects a file that could be
 * neither read nor moved.
 */
#include "engine/core/settings_store.h"

#ifdef __EMSCRIPTEN__
#include "engine/browser/browser_storage.h"
#endif

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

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

// Dropping the carriage return lets a file saved with CRLF line ends parse like any other.
std::string_view trimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// Goes line by line and never fails as a whole: a bad line costs only itself, except the first,
// which must be the marker. An entry in dropped makes open() treat the file as damaged, even when
// the value was kept.
Parsed parseSettings(std::string_view text) {
    Parsed parsed;
    // Without this check the loop would not run, no note would be made, and an empty file would
    // pass as intact.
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
        // For a last line without a line break this goes one past the size, which ends the loop.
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
        // A space at index 0 would mean an empty key, which set() refuses too.
        if (space == std::string_view::npos || space == 0) {
            parsed.dropped.push_back(where + "expected a key and a value, dropped");
            continue;
        }
        std::string_view number = line.substr(space + 1);
        int value = 0;
        auto [last, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // from_chars stops at the first character it cannot use, so 12x parses as 12 with last
        // short of the end. A number too large for int sets ec instead.
        if (ec != std::errc{} || last != number.data() + number.size()) {
            parsed.dropped.push_back(where + "the value is not a whole number in range, dropped");
            continue;
        }
        std::string key(line.substr(0, space));
        // A key set twice keeps its later value, as a later write would have left it.
        if (!parsed.values.insert_or_assign(key, value).second)
            parsed.dropped.push_back(where + "\"" + key + "\" set again, the later value kept");
        // writeFile ends each line with a line break, so a missing one means lost bytes: "score
        // 12" may be the start of "score 123".
        if (!lineEnd) parsed.dropped.push_back(where + "cut short, kept as read");
    }
    return parsed;
}

// One clause for the log: the first few notes and how many more there were.
std::string summary(const std::vector<std::string>& notes) {
    // Five notes give the first three, joined by semicolons, and then "and 2 more".
    constexpr std::size_t shown = 3;
    std::string text;
    for (std::size_t i = 0; i < notes.size() && i < shown; ++i) text += (i ? "; " : "") + notes[i];
    if (notes.size() > shown) text += "; and " + std::to_string(notes.size() - shown) + " more";
    return text;
}

// Reads errno, so call it straight after the step that failed, before another system call can
// change it.
std::string systemReason(std::string_view step, const fs::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// Temporary files left by a copy of the game that was killed mid-write; those of a copy
// still running are left alone.
void removeStaleTemporaries(const fs::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".tmp-";
    // With ec passed, a directory that cannot be listed gives an end iterator and the loop does
    // nothing.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // The number ends at the next dash, so settings.tmp-123-4 gives 123.
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH means it is
        // gone, while EPERM means it runs under another user, so that file stays. The pid > 0 test
        // matters because kill treats 0 and negative numbers as process groups.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

// One write may take only part of the text, so the rest is offered again until none is left. On
// false, errno still holds the reason for systemReason.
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
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

}  // namespace

SettingsStore SettingsStore::open(const fs::path& dir, std::vector<std::string>& notes) {
    SettingsStore store;
    store.file_ = dir / "settings";
    const std::string name = store.file_.string();

    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        notes.push_back("settings: cannot create " + dir.string() + " (" + ec.message() +
                        "); settings last for this run only");
        return store;
    }

    removeStaleTemporaries(store.file_);
    fs::file_status status = fs::status(store.file_, ec);
    // A first run: there is nothing to read or report, and the first set creates the file.
    if (status.type() == fs::file_type::not_found) return store;

    std::string text;
    // A directory or a device under this name is not opened, and is handled like an unreadable
    // file.
    bool readable = fs::is_regular_file(status);
    if (readable) {
        std::ifstream in(store.file_, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        readable = in.is_open() && !in.bad();
    }
    if (!readable) {
        // Otherwise the next set would rename a new file over contents nobody has been able to
        // read.
        store.writable_ = false;
        notes.push_back("settings: cannot read " + name + "; it is left as it is and settings last for this run only");
        return store;
    }

    Parsed parsed = parseSettings(text);
    store.values_ = std::move(parsed.values);
    if (parsed.dropped.empty()) return store;

    // The damaged file is kept as it was for a look later; what parsed is written anew.
    std::string damage = "settings: " + name + " is damaged (" + summary(parsed.dropped) + ")";
    // Must come before writeFile, whose rename would replace the damaged file.
    fs::path aside = freeDamagedName(store.file_);
    fs::rename(store.file_, aside, ec);
    if (ec) {
        store.writable_ = false;
        notes.push_back(damage + " and cannot be moved aside (" + ec.message() +
                        "); it is left as it is and settings last for this run only");
        return store;
    }
    std::string kept = store.values_.empty() ? "starting from defaults"
                                             : "kept " + std::to_string(store.values_.size()) + " settings that read well";
    notes.push_back(damage + "; moved to " + aside.string() + ", " + kept);
    // With nothing kept no file is written now; the next set makes one.
    if (!store.values_.empty() && !store.writeFile())
        notes.push_back("settings: could not write " + name + " (" + store.writeError_ + "); settings last for this run only");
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

std::optional<int> SettingsStore::get(std::string_view key) const {
    // The map's std::less<> lets it compare a string_view directly, without building a
    // std::string.
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::set(std::string_view key, int value) {
    // A line break inside a key would split its entry into two lines when the file is read back.
    if (key.empty() || key.find('\n') != std::string_view::npos) {
        writeError_ = "a key must be one line and not empty";
        return false;
    }
    // Stored before the disk is tried, so get returns the new value even when this method returns
    // false.
    values_.insert_or_assign(std::string(key), value);
    if (!writable_) {
        writeError_ = "the settings file could not be read or set aside, so it is left as it is";
        return false;
    }
    return writeFile();
}

bool SettingsStore::writeFile() {
    std::string text(marker);
    text += '\n';
    for (const auto& [key, value] : values_) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }

    // A name of its own for every write, so two copies of the game never share one.
    static std::atomic<unsigned> writes{0};
    fs::path temp = file_;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writes);
    // O_EXCL refuses a name that already exists instead of writing into another file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        writeError_ = systemReason("cannot create", temp);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) writeError_ = systemReason("cannot write", temp);
    // close can report a write error that came late. It still runs after a failed write, but the
    // earlier reason is then kept.
    if (::close(fd) != 0 && ok) {
        writeError_ = systemReason("cannot write", temp);
        ok = false;
    }
    // The rename replaces the old file in one step, so a reader finds either the old settings or
    // the new ones, not a mixture.
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        writeError_ = systemReason("cannot rename it to", file_);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDir(file_.parent_path());
#ifdef __EMSCRIPTEN__
    storeBrowserFiles();
#endif
    return true;
}

}  // namespace bt::engine

#include "engine/core/settings_store.h"

#ifdef __EMSCRIPTEN__
#include "engine/browser/browser_storage.h"
#endif

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace bt::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view marker = "blocktower-settings 1";

using Values = std::map<std::string, int, std::less<>>;

std::optional<Values> parseSettings(std::string_view text, std::string& reason) {
    Values values;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::string where = "line " + std::to_string(lineNo) + ": ";
        if (lineNo == 1) {
            if (line != marker) {
                reason = where + "not a settings file of this game";
                return std::nullopt;
            }
            continue;
        }
        // Split at the last space so a key may itself hold spaces.
        std::size_t space = line.rfind(' ');
        if (space == std::string_view::npos || space == 0) {
            reason = where + "expected a key and a value";
            return std::nullopt;
        }
        std::string_view number = line.substr(space + 1);
        int value = 0;
        auto [last, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || ec != std::errc{} || last != number.data() + number.size()) {
            reason = where + "the value is not a whole number in range";
            return std::nullopt;
        }
        if (!values.emplace(std::string(line.substr(0, space)), value).second) {
            reason = where + "the key appears twice";
            return std::nullopt;
        }
    }
    if (lineNo == 0) {
        reason = "the file is empty";
        return std::nullopt;
    }
    return values;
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

    fs::file_status status = fs::status(store.file_, ec);
    if (status.type() == fs::file_type::not_found) return store;

    std::string text;
    bool readable = fs::is_regular_file(status);
    if (readable) {
        std::ifstream in(store.file_, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        readable = in.is_open() && !in.bad();
    }
    if (!readable) {
        store.writable_ = false;
        notes.push_back("settings: cannot read " + name + "; it is left as it is and settings last for this run only");
        return store;
    }

    std::string reason;
    if (auto values = parseSettings(text, reason)) {
        store.values_ = std::move(*values);
        return store;
    }

    fs::path aside = freeDamagedName(store.file_);
    fs::rename(store.file_, aside, ec);
    if (ec) {
        store.writable_ = false;
        notes.push_back("settings: " + name + " is damaged (" + reason + ") and cannot be moved aside (" +
                        ec.message() + "); it is left as it is and settings last for this run only");
        return store;
    }
    notes.push_back("settings: " + name + " is damaged (" + reason + "); moved to " + aside.string() +
                    ", starting from defaults");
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
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::set(std::string_view key, int value) {
    if (key.empty() || key.find('\n') != std::string_view::npos) return false;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    return writable_ && writeFile();
}

bool SettingsStore::writeFile() const {
    std::string text(marker);
    text += '\n';
    for (const auto& [key, value] : values_) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }

    fs::path temp = file_;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), file_.c_str()) == 0;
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

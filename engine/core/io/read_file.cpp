#include "engine/core/io/read_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace bt::engine {

bool readRegularFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    text.clear();
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A folder, a pipe or a device is never a script or a configuration: reading one
    // either fails half-way or never ends.
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::is_directory(status) ? "is a folder, not a file" : "is not a regular file";
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    char block[64 * 1024];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, in.get())) > 0) text.append(block, got);
    if (std::ferror(in.get())) {
        error = std::strerror(errno);
        text.clear();
        return false;
    }
    return true;
}

}  // namespace bt::engine

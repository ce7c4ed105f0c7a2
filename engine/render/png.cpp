/*
 * Encodes a bitmap as PNG in memory, writes it to a temporary file next to the target and renames
 * that over the target once it is flushed and closed. A failure on the way leaves whatever path
 * held before, removes the temporary file and puts the reason in error.
 */
#include "engine/render/png.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace bt::render {

namespace {

// write may take only part of the data, so this loops until all of it is out.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writePng(const Bitmap& picture, const std::string& path, std::string& error) {
    if (picture.empty() ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        error = "there is no picture to save";
        return false;
    }
    int length = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> png(
        stbi_write_png_to_mem(picture.rgba.data(), picture.width * 4, picture.width, picture.height, 4, &length), std::free);
    if (!png) {
        error = "out of memory";
        return false;
    }

    static unsigned serial = 0;
    std::string temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool whole = writeAll(fd, png.get(), static_cast<std::size_t>(length)) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno.
    int reason = errno;
    if (::close(fd) != 0 && whole) {
        whole = false;
        reason = errno;
    }
    if (whole && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    // Still whole here means the rename was what failed.
    if (whole) reason = errno;
    ::unlink(temporary.c_str());
    error = std::strerror(reason);
    return false;
}

}  // namespace bt::render

/*
 * Gathers trace events as JSON lines in memory and writes them to a file descriptor in large
 * pieces. An Event holds its fields as finished JSON text, each starting with a comma, because
 * write() places them after the clock, frame and event name. flush() empties buffer_ into the
 * file; on an error fail() sets failure_, and write() then drops lines until a successful open()
 * clears it. open(), move assignment and the destructor all go through close(), which flushes
 * first.
 */
#include "engine/core/io/trace.h"

#include "engine/core/io/utf8.h"
#include "engine/portable/real_numbers.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace bt::engine {

namespace {

constexpr std::size_t flushThreshold = 64 * 1024;

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    // Plain bytes are copied in stretches: run marks the first byte not yet in out, and the
    // stretch up to i is appended only when a byte needs replacing. For a"b the quote at index 1
    // sends out a, then its escape, and run becomes 2; the append after the loop brings b.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            std::size_t length = utf8CharLength(text, i);
            if (length > 0) {
                // A whole character stays in the run. The loop's own ++i makes the last step, so a
                // 3-byte character moves i by 2 here.
                i += length - 1;
                continue;
            }
            out.append(text.substr(run, i - run));
            out += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
            // Only the one bad byte is replaced, so the byte after it is judged afresh and may
            // start a good character.
            run = i + 1;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
        }
    }
    out.append(text.substr(run));
    out += '"';
}

template <typename Integer>
void appendNumber(std::string& out, Integer value) {
    // A 64-bit integer takes at most 20 characters with its sign, so to_chars has room and its
    // error code is not needed.
    std::array<char, 32> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

template <typename Real>
void appendShortest(std::string& out, Real value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 32> digits;
    out.append(digits.data(), numbers::shortest(digits.data(), value));
}

// A value that came from a float reads best in the float's shortest form (0.1f gives 0.1,
// not 0.10000000149011612); any other double keeps every digit it needs.
void appendReal(std::string& out, double value) {
    auto narrow = static_cast<float>(value);
    // The round trip through float decides: 0.5 survives it and is printed as a float, while
    // 16777217 comes back as 16777216 and is printed as a double.
    if (std::isfinite(value) && std::fabs(value) <= 3.4e38 && static_cast<double>(narrow) == value) {
        appendShortest(out, narrow);
    } else {
        appendShortest(out, value);
    }
}

void appendKey(std::string& out, std::string_view key) {
    out += ',';
    appendEscaped(out, key);
    out += ':';
}

}  // namespace

Trace::Event& Trace::Event::str(std::string_view key, std::string_view value) {
    appendKey(fields_, key);
    appendEscaped(fields_, value);
    return *this;
}

Trace::Event& Trace::Event::num(std::string_view key, double value) {
    appendKey(fields_, key);
    appendReal(fields_, value);
    return *this;
}

Trace::Event& Trace::Event::integer(std::string_view key, long value) {
    appendKey(fields_, key);
    appendNumber(fields_, value);
    return *this;
}

Trace::Event& Trace::Event::boolean(std::string_view key, bool value) {
    appendKey(fields_, key);
    fields_ += value ? "true" : "false";
    return *this;
}

Trace::Event& Trace::Event::vec(std::string_view key, std::initializer_list<float> values) {
    return vec(key, std::span<const float>(values.begin(), values.size()));
}

Trace::Event& Trace::Event::vec(std::string_view key, std::span<const float> values) {
    appendKey(fields_, key);
    fields_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) fields_ += ',';
        appendShortest(fields_, values[i]);
    }
    fields_ += ']';
    return *this;
}

// Leaving -1 behind makes the other trace a closed one, so its destructor does not close the
// descriptor now owned here.
Trace::Trace(Trace&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      name_(std::move(other.name_)),
      size_(other.size_),
      buffer_(std::move(other.buffer_)),
      failure_(std::move(other.failure_)) {}

Trace& Trace::operator=(Trace&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        name_ = std::move(other.name_);
        size_ = other.size_;
        buffer_ = std::move(other.buffer_);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

Trace::~Trace() { close(); }

bool Trace::open(const std::filesystem::path& file, std::string& error) {
    close();
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "cannot open trace " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    name_ = file.string();
    size_ = 0;
    failure_.clear();
    buffer_.reserve(flushThreshold + 1024);
    return true;
}

void Trace::write(double t, std::uint64_t frame, std::string_view ev, const Event& fields) {
    if (fd_ < 0 || !failure_.empty()) return;
    buffer_ += "{\"t\":";
    std::array<char, 32> clock;
    buffer_.append(clock.data(), numbers::fixed(clock.data(), clock.size(), t, 3));
    buffer_ += ",\"frame\":";
    appendNumber(buffer_, frame);
    buffer_ += ",\"ev\":";
    appendEscaped(buffer_, ev);
    buffer_ += fields.fields_;
    buffer_ += "}\n";
    if (buffer_.size() >= flushThreshold) flush();
}

bool Trace::flush() {
    if (fd_ < 0) return true;
    std::size_t written = 0;
    while (failure_.empty() && written < buffer_.size()) {
        ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        // A call may take only part of the bytes, so the loop goes on from where it stopped. An
        // interrupted call is repeated; a return of 0 counts as a full disk, which keeps the loop
        // from spinning.
        if (n > 0) written += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR) continue;
        else fail(n < 0 ? errno : ENOSPC, written);
    }
    if (failure_.empty()) size_ += written;
    buffer_.clear();
    return failure_.empty();
}

// A reader of a cut-short trace still finds only whole lines (a device or a pipe cannot be
// cut back; the message still says the trace is short).
void Trace::fail(int reason, std::size_t written) {
    // Finds the end of the last whole line among the bytes that went out: with 4-byte lines and
    // written at 6, the newline at 3 adds 4 to size_. Zero is handled apart because written - 1
    // would wrap round and search the whole buffer.
    std::size_t lastLine = written == 0 ? std::string::npos : buffer_.rfind('\n', written - 1);
    size_ += lastLine == std::string::npos ? 0 : lastLine + 1;
    if (fd_ >= 0) {
        [[maybe_unused]] int cut = ::ftruncate(fd_, static_cast<off_t>(size_));
    }
    failure_ = "cannot write the trace " + name_ + ": " + std::strerror(reason);
    std::fprintf(stderr, "blocktower: %s; the trace ends early\n", failure_.c_str());
}

void Trace::close() {
    if (fd_ < 0) return;
    flush();
    // fd_ becomes -1 before the result is looked at, so the descriptor is closed once and a fail()
    // from here skips cutting the file.
    int closed = ::close(std::exchange(fd_, -1));
    if (closed != 0 && failure_.empty()) fail(errno, 0);
}

}  // namespace bt::engine

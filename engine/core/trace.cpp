/*
 * Turns events into JSON lines and gathers them in memory before handing them to a C file. An
 * Event builds its fields as finished JSON text, and write() pastes that text after the time,
 * frame and event name. The buffer goes out once it reaches the threshold, on flush() and on
 * close(), which open(), move assignment and the destructor also run.
 */
#include "engine/core/trace.h"

#include "engine/portable/real_numbers.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace bt::engine {

namespace {

constexpr std::size_t flushThreshold = 64 * 1024;

// Copies plain text in runs; run marks the first byte not yet copied. For a"b the quote at index 1
// appends a, moves run to 2 and adds the escape; the tail b follows after the loop.
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative where char is signed and
        // taken for control characters.
        auto c = static_cast<unsigned char>(text[i]);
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
    // Room for any 64-bit integer with its sign, so to_chars cannot run out of space.
    std::array<char, 32> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

template <typename Real>
void appendShortest(std::string& out, Real value) {
    // JSON has no way to write NaN or infinity.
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
    // Widening a float is exact, so equality here means the double holds nothing a float would
    // lose.
    if (std::isfinite(value) && std::fabs(value) <= 3.4e38 && static_cast<double>(narrow) == value) {
        appendShortest(out, narrow);
    } else {
        appendShortest(out, value);
    }
}

// The leading comma is right even for the first field, because write() puts "ev" before it.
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
    // The list's array lives until the call returns, and the other overload copies the numbers
    // into text by then.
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

// The moved-from trace is left with no file, so its destructor closes nothing and its write() does
// nothing.
Trace::Trace(Trace&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), buffer_(std::move(other.buffer_)) {}

Trace& Trace::operator=(Trace&& other) noexcept {
    if (this != &other) {
        // Sends this trace's gathered lines to its own file before the buffer is replaced.
        close();
        file_ = std::exchange(other.file_, nullptr);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

Trace::~Trace() { close(); }

bool Trace::open(const std::filesystem::path& file, std::string& error) {
    close();
    file_ = std::fopen(file.c_str(), "wb");
    if (file_ == nullptr) {
        error = "cannot open trace " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    buffer_.reserve(flushThreshold + 1024);
    return true;
}

void Trace::write(double t, std::uint64_t frame, std::string_view ev, const Event& fields) {
    if (file_ == nullptr) return;
    buffer_ += "{\"t\":";
    std::array<char, 32> clock;
    buffer_.append(clock.data(), numbers::fixed(clock.data(), clock.size(), t, 3));
    buffer_ += ",\"frame\":";
    appendNumber(buffer_, frame);
    buffer_ += ",\"ev\":";
    appendEscaped(buffer_, ev);
    // Either empty or starting with a comma, so it follows the event name directly in both cases.
    buffer_ += fields.fields_;
    buffer_ += "}\n";
    if (buffer_.size() >= flushThreshold) flush();
}

bool Trace::flush() {
    if (file_ == nullptr) return true;
    // The buffer is cleared even after a short write, so refused lines are not tried again. fflush
    // comes first in the result so that it runs in that case too.
    bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_) == buffer_.size();
    buffer_.clear();
    return std::fflush(file_) == 0 && written;
}

void Trace::close() {
    if (file_ == nullptr) return;
    // Has to come before fclose and while file_ is still set, since flush() does nothing without a
    // file.
    flush();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace bt::engine

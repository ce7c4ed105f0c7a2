#pragma once
// The trace: every observable event of a run, one JSON object a line, stamped with the game
// clock and the frame number, e.g.
//   {"t":2.700,"frame":162,"ev":"text","object":"BildirimText","text":"Sıra Bilgisayarda"}
// Lines are gathered in memory and written in large pieces, so a whole match costs little.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace bt::engine {

class Trace {
public:
    // The fields of one event after "t", "frame" and "ev", in the order they are added.
    // Numbers that are not finite are written as null; strings are escaped for JSON, their
    // UTF-8 is kept as it is and each byte that is not part of a well-formed character
    // becomes U+FFFD, so every line is valid UTF-8 whatever a configuration holds.
    class Event {
    public:
        Event& str(std::string_view key, std::string_view value);
        Event& num(std::string_view key, double value);  // shortest form that reads back exactly
        Event& integer(std::string_view key, long value);
        Event& boolean(std::string_view key, bool value);
        Event& vec(std::string_view key, std::initializer_list<float> values);
        Event& vec(std::string_view key, std::span<const float> values);

    private:
        friend class Trace;
        std::string fields_;
    };

    Trace() = default;
    Trace(Trace&& other) noexcept;
    Trace& operator=(Trace&& other) noexcept;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();  // flushes and closes

    // Creates or truncates the file; false with error naming it when it cannot be opened.
    // An open trace is closed first.
    bool open(const std::filesystem::path& file, std::string& error);
    bool isOpen() const { return fd_ >= 0; }

    // Adds one line; t is the game clock in seconds, written with 3 decimals. No-op when
    // closed or after a failed write.
    void write(double t, std::uint64_t frame, std::string_view ev, const Event& fields = {});

    // Hands the gathered lines to the file; false when the disk refused some of them.
    // The first refusal is told once on stderr, the file is cut back to its last whole
    // line, and every later line is dropped.
    bool flush();
    void close();

    // Why a write failed ("" while every line has reached the file); kept after close.
    const std::string& failure() const { return failure_; }

private:
    void fail(int reason, std::size_t written);

    int fd_ = -1;
    std::string name_;
    std::uint64_t size_ = 0;  // bytes in the file, all of them whole lines
    std::string buffer_;
    std::string failure_;
};

}  // namespace bt::engine

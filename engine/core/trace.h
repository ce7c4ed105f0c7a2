#pragma once
// The trace: every observable event of a run, one JSON object a line, stamped with the game
// clock and the frame number, e.g.
//   {"t":2.700,"frame":162,"ev":"text","object":"BildirimText","text":"Sıra Bilgisayarda"}
// Lines are gathered in memory and written in large pieces, so a whole match costs little.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace bt::engine {

class Trace {
public:
    // The fields of one event after "t", "frame" and "ev", in the order they are added.
    // Numbers that are not finite are written as null; strings are escaped for JSON and
    // their UTF-8 is kept as it is.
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
    bool isOpen() const { return file_ != nullptr; }

    // Adds one line; t is the game clock in seconds, written with 3 decimals. No-op when closed.
    void write(double t, std::uint64_t frame, std::string_view ev, const Event& fields = {});

    // Hands the gathered lines to the file; false when the disk refused some of them.
    bool flush();
    void close();

private:
    std::FILE* file_ = nullptr;
    std::string buffer_;
};

}  // namespace bt::engine

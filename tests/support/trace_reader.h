#pragma once
// Reading the game's trace: JSON Lines, one flat object a line, e.g.
// {"t":2.7,"frame":162,"ev":"text","object":"BildirimText","text":"Sıra Bilgisayarda"}.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bt::testing {

// What a string value's escapes stand for; the trace writes control characters as \u00XX.
inline std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        switch (c) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u':
                out += static_cast<char>(std::strtol(text.substr(i + 1, 4).c_str(), nullptr, 16));
                i += 4;
                break;
            default: out += c;
        }
    }
    return out;
}

// The value after "key": in a flat JSON line, up to the next comma or brace outside quotes
// and brackets: a string unquoted and unescaped, anything else (a number, an array) as
// written; "" when the line has no such key.
inline std::string field(const std::string& line, const std::string& key) {
    std::string needle = "\"" + key + "\":";
    auto at = line.find(needle);
    if (at == std::string::npos) return {};
    at += needle.size();
    int depth = 0;
    bool quoted = false;
    std::size_t end = at;
    for (; end < line.size(); ++end) {
        char c = line[end];
        if (quoted) {
            if (c == '\\') ++end;
            else if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        else if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if ((c == ',' || c == '}') && depth == 0) break;
    }
    std::string v = line.substr(at, end - at);
    if (v.size() >= 2 && v.front() == '"') return unescaped(v.substr(1, v.size() - 2));
    return v;
}

// The numbers of an array value such as "[1,0.5,2]".
inline std::vector<float> numbers(const std::string& array) {
    std::vector<float> out;
    std::stringstream s(array.substr(array.find('[') + 1));
    for (std::string item; std::getline(s, item, ',');) out.push_back(std::strtof(item.c_str(), nullptr));
    return out;
}

// The game clock's seconds at an event.
inline double timeOf(const std::string& line) { return std::strtod(field(line, "t").c_str(), nullptr); }

// Values that an event's fields must hold, e.g. {{"object", "muzik"}, {"action", "play"}}.
using Fields = std::map<std::string, std::string>;

// The events of one kind whose fields hold the given values, in the trace's order.
inline std::vector<std::string> selectEvents(const std::vector<std::string>& trace, const std::string& ev,
                                             const Fields& match = {}) {
    std::vector<std::string> out;
    for (const auto& line : trace) {
        bool ok = field(line, "ev") == ev;
        for (const auto& [key, value] : match) ok = ok && field(line, key) == value;
        if (ok) out.push_back(line);
    }
    return out;
}

// A trace file's lines; none when there is no file.
inline std::vector<std::string> readTrace(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace bt::testing

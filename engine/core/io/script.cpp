/*
 * Turns script text into a time-ordered list of actions, or stops at the first bad line with an
 * error that gives its number. Each line is cut into tokens, which a LineReader hands out strictly
 * left to right while readAction decides from each word what must follow. The helpers throw
 * LineError without knowing the line number; parseScript catches it, adds the number and returns
 * no actions at all, so a script is accepted whole or not at all.
 */
#include "engine/core/io/script.h"

#include "engine/core/io/utf8.h"
#include "engine/portable/real_numbers.h"

#include <algorithm>
#include <array>
#include <limits>

namespace bt::engine {

namespace {

// Thrown by the helpers below and caught in parseScript, so it never leaves this file.
struct LineError {
    std::string what;
};

// Counting '\r' as blank lets lines that end in CRLF parse like those that end in LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

struct Token {
    std::string text;
    // Keeps "tap" in quotes distinct from the bare word tap: names must be quoted, while keywords,
    // numbers and keys must not be.
    bool quoted = false;
};

std::string describe(const Token& token) {
    return token.quoted ? "\"" + token.text + "\"" : "'" + token.text + "'";
}

// Splits one line, without its newline, into tokens. A blank or comment-only line gives an empty
// list, which parseScript skips.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token token;
        if (c == '"') {
            token.quoted = true;
            bool closed = false;
            // Starts past the opening quote. Blanks and # are ordinary characters in here, so
            // "Cube 9" stays one token.
            for (++i; i < line.size();) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // Checks for the end of the line before looking at the escaped character, so a
                    // lone backslash at the end is reported instead of read past. The escape adds
                    // only its second character: "a\"b" becomes a"b.
                    if (i == line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw LineError{"a backslash in a name must be followed by \" or \\"};
                    d = line[i++];
                }
                token.text += d;
            }
            if (!closed) throw LineError{"a name lacks its closing quote"};
            // A comment may touch the closing quote, but another word may not: "12"#note is
            // accepted, "12"down is refused.
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
                throw LineError{"expected a space after the name " + describe(token)};
            // A name with a damaged byte names nothing in the scene: stop the script here.
            if (!isValidUtf8(token.text)) throw LineError{"a name is not valid UTF-8"};
        } else {
            // A # ends a bare word even without a space before it, so down#note yields down and
            // the rest is a comment.
            std::size_t end = i;
            while (end < line.size() && !isBlank(line[end]) && line[end] != '#' && line[end] != '"') ++end;
            token.text = line.substr(i, end - i);
            i = end;
            if (i < line.size() && line[i] == '"') throw LineError{"expected a space before the opening quote"};
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Hands out one line's tokens in order. Each reading method consumes one token and throws if it is
// missing or of the wrong sort, so callers must ask in the order of the script's grammar.
class LineReader {
public:
    explicit LineReader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool empty() const { return tokens_.empty(); }

    // The next bare word, which must be one of choices.
    std::string word(std::initializer_list<std::string_view> choices, std::string_view what) {
        const Token& token = next(what);
        if (!token.quoted && std::find(choices.begin(), choices.end(), token.text) != choices.end()) return token.text;
        throw LineError{"expected " + std::string(what) + ", found " + describe(token)};
    }

    std::string name(std::string_view what) {
        const Token& token = next(what);
        if (!token.quoted) throw LineError{"expected " + std::string(what) + " in double quotes, found " + describe(token)};
        if (token.text.empty()) throw LineError{"expected " + std::string(what) + ", found an empty name"};
        return token.text;
    }

    // Reads a bare number within low and high, both included. The whole range check happens here,
    // before callers narrow the result to float.
    double number(double low, double high, std::string_view what) {
        const Token& token = next(what);
        double value = 0;
        if (token.quoted || !numbers::parse(token.text, value) || value < low || value > high)
            throw LineError{"expected " + std::string(what) + ", found " + describe(token)};
        return value;
    }

    std::string key() {
        const Token& token = next("a key name");
        static constexpr std::array<std::string_view, 9> named = {"escape", "left", "right", "up",   "down",
                                                                  "plus",   "minus", "space", "enter"};
        if (!token.quoted) {
            if (std::find(named.begin(), named.end(), token.text) != named.end()) return token.text;
            // Anything but a single character becomes '\0', which fails both letter tests and
            // falls through to the error.
            char c = token.text.size() == 1 ? token.text[0] : '\0';
            if (c >= 'a' && c <= 'z') return token.text;
            // Letters are folded to lower case, so Q and q give the same key name. The named keys
            // are matched exactly: Escape is refused.
            if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c - 'A' + 'a'));
        }
        throw LineError{"expected a key name (escape, left, right, up, down, plus, minus, space, enter or a "
                        "letter), found " + describe(token)};
    }

    // Must come after the last argument is read; it makes leftovers such as "quit now" an error
    // instead of ignoring them.
    void end() {
        if (next_ < tokens_.size()) throw LineError{"unexpected " + describe(tokens_[next_]) + " after the action"};
    }

private:
    // The reference stays valid while the reader lives, since tokens_ is not changed after
    // construction.
    const Token& next(std::string_view what) {
        if (next_ == tokens_.size()) throw LineError{"expected " + std::string(what) + " at the end of the line"};
        return tokens_[next_++];
    }

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
};

// Bounds coordinates while they are still doubles, because converting a double beyond float's
// range to float is undefined.
constexpr double maxFloat = std::numeric_limits<float>::max();

void readPoint(LineReader& reader, ScriptAction& action) {
    action.x = static_cast<float>(reader.number(0, maxFloat, "an x coordinate in pixels"));
    action.y = static_cast<float>(reader.number(0, maxFloat, "a y coordinate in pixels"));
}

// Reads "at", the time and the verb, then the arguments that verb takes. Only the fields the
// action uses are set; the others keep their defaults.
ScriptAction readAction(LineReader& reader) {
    using Kind = ScriptAction::Kind;
    ScriptAction action;
    reader.word({"at"}, "'at TIME ACTION'");
    action.at = reader.number(0, std::numeric_limits<double>::max(), "a time in seconds of at least 0");
    // The word list and the branches below must agree: a verb added here without its own branch
    // would end up as Quit in the last else.
    std::string verb = reader.word({"press", "release", "tap", "key", "scrollbar", "dump", "screenshot", "quit"},
                                   "an action (press, release, tap, key, scrollbar, dump, screenshot or quit)");
    if (verb == "press" || verb == "release") {
        bool press = verb == "press";
        std::string target = reader.word({"object", "widget", "point"}, "object, widget or point");
        if (target == "point") {
            action.kind = press ? Kind::PressPoint : Kind::ReleasePoint;
            readPoint(reader, action);
        } else if (target == "object") {
            action.kind = press ? Kind::PressObject : Kind::ReleaseObject;
            action.name = reader.name("an object name");
        } else {
            action.kind = press ? Kind::PressWidget : Kind::ReleaseWidget;
            action.name = reader.name("a widget's object name");
        }
    } else if (verb == "tap") {
        action.kind = Kind::Tap;
        readPoint(reader, action);
    } else if (verb == "key") {
        action.name = reader.key();
        // The key is read before its direction, as written in the script: key A down gives the
        // name "a" and KeyDown.
        action.kind = reader.word({"down", "up"}, "down or up") == "down" ? Kind::KeyDown : Kind::KeyUp;
    } else if (verb == "scrollbar") {
        action.kind = Kind::Scrollbar;
        action.name = reader.name("a scrollbar's object name");
        action.value = static_cast<float>(reader.number(0, 1, "a scrollbar position from 0 to 1"));
    } else if (verb == "dump") {
        action.kind = Kind::Dump;
        reader.word({"object"}, "object");
        action.name = reader.name("an object name");
    } else if (verb == "screenshot") {
        action.kind = Kind::Screenshot;
        action.name = reader.name("a file name");
    } else {
        action.kind = Kind::Quit;
    }
    reader.end();
    return action;
}

}  // namespace

std::optional<std::vector<ScriptAction>> parseScript(std::string_view text, std::string& error) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Some editors put this mark first; left in place it would become part of the first word, and
    // "at" would not match.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    std::vector<ScriptAction> actions;
    int lineNo = 0;
    std::size_t pos = 0;
    // The test is <= so that text after the last newline, even empty text, gets its pass. With
    // "a\n" the passes start at 0 and 2, then pos becomes 3 and the loop ends. An empty script
    // gives an empty list, not an error.
    while (pos <= text.size()) {
        std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before parsing, so blank and comment lines count too and errors match the line
        // numbers an editor shows.
        ++lineNo;
        try {
            LineReader reader(tokenize(line));
            if (reader.empty()) continue;
            ScriptAction action = readAction(reader);
            action.line = lineNo;
            actions.push_back(std::move(action));
        } catch (const LineError& e) {
            error = "script line " + std::to_string(lineNo) + ": " + e.what;
            return std::nullopt;
        }
    }
    // Lines may be written in any order of time. The sort must be stable, or a press and release
    // at the same time could swap.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return actions;
}

}  // namespace bt::engine

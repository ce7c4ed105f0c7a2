#pragma once
// The languages' text tables, in the order they were registered: a language's number is
// its place. Looks a key up in a language, falling back to one marked language.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bt::engine {

// What a key no table has shows as: the key itself, in brackets.
std::string keyShown(std::string_view key);

class TextTables {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Adds a language's table and returns its number. A code already registered, or one
    // that is empty, is refused with -1 and why in error; a key given twice keeps its last text.
    int add(std::string code, const Entries& texts, bool fallback, std::string& error);
    int count() const { return static_cast<int>(tables_.size()); }
    std::string code(int language) const;  // "" outside the list
    int number(std::string_view code) const;  // -1 without a table
    // language when it has a table, else the fallback (the first table when none is marked,
    // 0 when there are none).
    int orFallback(int language) const;

    struct Found {
        std::string text;
        std::string missing;  // "" when found; else what a log line should say, the first time only
    };
    Found find(int language, std::string_view key);

private:
    struct Table {
        std::string code;
        std::map<std::string, std::string, std::less<>> texts;
    };
    std::vector<Table> tables_;
    int fallback_ = -1;
    std::set<std::pair<int, std::string>, std::less<>> told_;
};

}  // namespace bt::engine

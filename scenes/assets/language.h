#pragma once
// A language the game speaks: its code, the flag on its buttons and every text of the
// game under its key. Adding one is a file with its table and flag, and a line in the list.
#include "platform/content.h"

#include <string>
#include <utility>
#include <vector>

namespace bt::scenes {

struct Language {
    std::string code;                                         // two small letters, e.g. "tr"
    content::Picture (*flag)();                               // 192x128 with rounded corners
    std::vector<std::pair<std::string, std::string>> texts;  // every key the English table has
    bool fallback = false;  // its words stand in for a key another lacks, and for a system language without a table
};

// The shipped languages in the order of their numbers in "Dil" and "dilsayisi".
std::vector<Language> shippedLanguages();

// Registers each language's texts, in order: the first is language 0.
void registerLanguages(const std::vector<Language>& languages);

// "Tr" for "tr": the language's part in the names of its objects and sprites ("TrObje",
// "flagTr", "LogoTr").
std::string languageTitle(std::string code);

}  // namespace bt::scenes

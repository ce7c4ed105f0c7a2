/*
 * Collects the shipped languages, registers their texts in list order and makes a title from a
 * language code.
 */
#include "scenes/assets/language.h"

namespace bt::scenes {

// Each language's file gives its table and flag.
Language turkish();
Language english();

// Turkish stays first: the tower scenes lay captions out with text(0, key).
std::vector<Language> shippedLanguages() { return {turkish(), english()}; }

void registerLanguages(const std::vector<Language>& languages) {
    for (const Language& l : languages) content::registerTexts(l.code, l.texts, l.fallback);
}

// Only a first letter from a to z changes: "en" gives "En", and an empty code stays empty.
std::string languageTitle(std::string code) {
    if (!code.empty() && code[0] >= 'a' && code[0] <= 'z') code[0] = static_cast<char>(code[0] - 'a' + 'A');
    return code;
}

}  // namespace bt::scenes

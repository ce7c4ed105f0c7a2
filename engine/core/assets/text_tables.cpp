/*
 * Stores one key-to-text map per language and answers lookups by language number, which is the
 * table's index. A lookup goes from the requested language to the fallback and then to the
 * bracketed key, and the first miss of a key in a language also yields a line to log. The
 * functions in namespace bt reach the tables through the context in force and return neutral
 * values when it has no assets.
 */
#include "engine/core/assets/text_tables.h"

#include "engine/core/assets/asset_registry.h"
#include "engine/core/context/context.h"
#include "engine/core/services/run_flags.h"
#include "platform/texts.h"

namespace bt::engine {

int TextTables::add(std::string code, const Entries& texts, bool fallback, std::string& error) {
    if (code.empty()) {
        error = "a text table without a language code is left out";
        return -1;
    }
    if (number(code) >= 0) {
        error = "a second text table for \"" + code + "\" is left out";
        return -1;
    }
    // The code is moved from here on, so the checks that read it have to come first.
    Table table{std::move(code), {}};
    for (const auto& [key, text] : texts) table.texts[key] = text;
    tables_.push_back(std::move(table));
    // The first table marked as fallback keeps the role; later marks are ignored.
    if (fallback && fallback_ < 0) fallback_ = count() - 1;
    return count() - 1;
}

std::string keyShown(std::string_view key) {
    std::string shown;
    shown.reserve(key.size() + 2);
    shown.append("[").append(key).append("]");
    return shown;
}

std::string TextTables::code(int language) const {
    return language >= 0 && language < count() ? tables_[static_cast<std::size_t>(language)].code : std::string();
}

int TextTables::number(std::string_view code) const {
    for (int i = 0; i < count(); ++i)
        if (tables_[static_cast<std::size_t>(i)].code == code) return i;
    return -1;
}

// With two tables and none marked, language 7 gives 0. With no tables it also gives 0, which is
// then not a valid index, so callers still need a bounds check.
int TextTables::orFallback(int language) const {
    if (language >= 0 && language < count()) return language;
    return fallback_ >= 0 ? fallback_ : 0;
}

TextTables::Found TextTables::find(int language, std::string_view key) {
    const int in = orFallback(language);
    // Returns a pointer into the stored map to avoid a copy, or null on a miss. The range check
    // covers the case of no tables, where the number passed in is 0.
    auto lookUp = [&](int l) -> const std::string* {
        if (l < 0 || l >= count()) return nullptr;
        const auto& texts = tables_[static_cast<std::size_t>(l)].texts;
        auto it = texts.find(key);
        return it == texts.end() ? nullptr : &it->second;
    };
    if (const std::string* t = lookUp(in)) return {*t, ""};
    Found found;
    // -1 is outside every list, so this yields the fallback itself; when that is the language just
    // searched, a second search is skipped.
    const int stand = orFallback(-1);
    const std::string* t = stand != in ? lookUp(stand) : nullptr;
    found.text = t ? *t : keyShown(key);
    // Remembered by the language actually searched, so two out-of-range numbers share one report.
    // Later misses return the same text with missing left empty.
    if (told_.emplace(in, std::string(key)).second) {
        std::string& m = found.missing;
        m.append("texts: no \"").append(key).append("\" in ");
        if (code(in).empty()) m.append("any language");
        else m.append("\"").append(code(in)).append("\"");
        m.append("; shown as ");
        if (t) m.append("\"").append(code(stand)).append("\" has it");
        else m.append("its key");
    }
    return found;
}

}  // namespace bt::engine

// The tables as the game sees them (platform/texts.h); with no assets in force there are none.
namespace bt {

namespace {
engine::TextTables* tables() { return engine::here().assets ? &engine::here().assets->texts() : nullptr; }
}  // namespace

int languageCount() { return tables() ? tables()->count() : 0; }
std::string languageCode(int language) { return tables() ? tables()->code(language) : std::string(); }
int languageNumber(std::string_view code) { return tables() ? tables()->number(code) : -1; }
int languageOrFallback(int language) { return tables() ? tables()->orFallback(language) : 0; }

int systemLanguageNumber() {
    if (!tables()) return 0;
    const engine::RunFlags* s = engine::here().flags;
    // A system language without a table gives -1, which orFallback turns into the fallback, as it
    // does when there are no flags.
    return tables()->orFallback(s ? tables()->number(s->language()) : -1);
}

std::string text(int language, std::string_view key) {
    engine::TextTables* t = tables();
    if (!t) return engine::keyShown(key);
    auto found = t->find(language, key);
    // find() leaves missing empty after the first report, so a text asked for in every frame does
    // not flood the log.
    if (!found.missing.empty()) engine::here().log(found.missing);
    return found.text;
}

}  // namespace bt

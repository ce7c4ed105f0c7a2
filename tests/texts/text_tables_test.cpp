// The languages' text tables: lookup by language number and key, the fallback for what a
// table lacks, the shipped tables complete, and the command line's choice among them.
#include "engine/core/assets/text_tables.h"
#include "platform/content.h"
#include "platform/texts.h"
#include "scenes/assets/language.h"
#include "tests/support/engine_test.h"
#include "tests/support/game_run.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace bt::testing {
namespace {

using engine::TextTables;

TextTables threeTables() {
    TextTables t;
    std::string error;
    t.add("tr", {{"hello", "Merhaba"}, {"bye", "Hoşça kal"}}, false, error);
    t.add("en", {{"hello", "Hello"}, {"bye", "Goodbye"}, {"only.en", "English only"}}, true, error);
    t.add("de", {{"hello", "Hallo"}}, false, error);
    return t;
}

TEST(TextTables, LooksUpByNumberAndKeyAndStandsInForWhatATableLacks) {
    TextTables t = threeTables();
    struct Case { int language; const char* key; const char* text; bool told; };
    const Case cases[] = {
        {0, "hello", "Merhaba", false},
        {1, "bye", "Goodbye", false},
        {2, "hello", "Hallo", false},
        {2, "bye", "Goodbye", true},          // German lacks it: the fallback's words
        {0, "only.en", "English only", true},
        {7, "hello", "Hello", false},         // a number without a table reads as the fallback
        {-1, "bye", "Goodbye", false},
        {1, "nowhere", "[nowhere]", true},    // no table has it: the key itself, plainly marked
        {2, "nowhere", "[nowhere]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.key);
        auto found = t.find(c.language, c.key);
        EXPECT_EQ(found.text, c.text);
        EXPECT_EQ(!found.missing.empty(), c.told) << found.missing;
    }
    // Each gap is told once.
    EXPECT_TRUE(t.find(2, "bye").missing.empty());
    EXPECT_EQ(t.find(2, "bye").text, "Goodbye");
}

TEST(TextTables, NumbersAndCodesFollowTheOrderOfRegistration) {
    TextTables t = threeTables();
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(t.code(0), "tr");
    EXPECT_EQ(t.code(2), "de");
    EXPECT_EQ(t.code(3), "");
    EXPECT_EQ(t.number("en"), 1);
    EXPECT_EQ(t.number("fr"), -1);
    EXPECT_EQ(t.orFallback(2), 2);
    EXPECT_EQ(t.orFallback(3), 1);

    std::string error;
    EXPECT_EQ(t.add("tr", {{"hello", "Selam"}}, false, error), -1);
    EXPECT_NE(error.find("second text table for \"tr\""), std::string::npos) << error;
    EXPECT_EQ(t.find(0, "hello").text, "Merhaba");
    EXPECT_EQ(t.add("", {}, false, error), -1);
    EXPECT_EQ(t.count(), 3);
}

TEST(TextTables, WithoutTablesEveryKeyShowsAsItselfAndNothingFails) {
    TextTables t;
    EXPECT_EQ(t.orFallback(0), 0);
    EXPECT_EQ(t.find(0, "menu.start").text, "[menu.start]");
    EXPECT_EQ(t.code(0), "");
}

// The shipped tables hold the same keys, each once and none empty: every caption of the
// game shows in every language.
TEST(ShippedTexts, EveryKeyIsInEveryLanguageOnceAndSaysSomething) {
    const auto languages = scenes::shippedLanguages();
    ASSERT_GE(languages.size(), 2u);
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        EXPECT_EQ(l.code.size(), 2u);
        EXPECT_NE(l.flag, nullptr);
        for (const auto& [key, text] : l.texts) {
            EXPECT_TRUE(keys[l.code].insert(key).second) << key << " twice";
            EXPECT_FALSE(text.empty()) << key;
        }
    }
    for (const auto& l : languages) EXPECT_EQ(keys[l.code], keys[languages.front().code]) << l.code << " and " << languages.front().code;
    int fallbacks = 0;
    for (const auto& l : languages) fallbacks += l.fallback;
    EXPECT_EQ(fallbacks, 1);
}

// Through the engine: the platform's lookup logs a gap once and never fails.
class TextLookup : public EngineTest {
protected:
    TextLookup() { language_ = "fr"; }
};

TEST_F(TextLookup, APartialTableShowsTheFallbacksWordsAndSaysSoOnce) {
    for (const auto& l : scenes::shippedLanguages()) content::registerTexts(l.code, l.texts, l.fallback);
    content::registerTexts("de", {{"menu.start", "Spiel starten"}});
    content::registerTexts("tr", {{"menu.start", "Başla"}});  // a second table is refused
    EXPECT_EQ(languageCount(), 3);
    EXPECT_EQ(languageNumber("de"), 2);
    EXPECT_EQ(languageCode(1), "en");
    EXPECT_EQ(systemLanguageNumber(), 1);  // a system language without a table: English
    EXPECT_EQ(languageOrFallback(9), 1);
    EXPECT_EQ(text(0, "menu.start"), "Oyuna Başla");
    EXPECT_EQ(text(2, "menu.start"), "Spiel starten");
    EXPECT_EQ(text(2, "menu.classic"), "Classic Game");
    EXPECT_EQ(text(2, "menu.classic"), "Classic Game");
    EXPECT_EQ(text(0, "no.such.key"), "[no.such.key]");

    const auto logs = traced("log");
    int gaps = 0;
    for (const auto& line : logs) gaps += line.find("menu.classic") != std::string::npos;
    EXPECT_EQ(gaps, 1);
    EXPECT_EQ(traced("log", {{"line", "a second text table for \"tr\" is left out"}}).size(), 1u);
}

TEST(LanguageChoice, ALanguageWithoutTextsIsRefusedWithTheOnesThereAre) {
    auto dir = scratch("lang-without-texts");
    GameRun r = runGame(dir, "at 0.1 quit\n", "--lang de");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.errors.find("no texts in \"de\" (the game speaks tr, en)"), std::string::npos) << r.errors;
    EXPECT_TRUE(r.trace.empty());
    r = runGame(dir, "at 0.1 quit\n", "--lang en");
    EXPECT_EQ(r.status, 0) << r.errors;
}

}  // namespace
}  // namespace bt::testing

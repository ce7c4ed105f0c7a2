#pragma once
// The game's words in every language it speaks: one table per language, each text under
// its key. A language is known by its number, its place in the list of tables (the number
// the settings "Dil" and "dilsayisi" keep); the scenes register the tables at start-up.
#include <string>
#include <string_view>

namespace bt {

// How many languages have a table; their numbers run from 0.
int languageCount();
// The language's code ("tr", "en"), or "" for a number without a table.
std::string languageCode(int language);
// The number of the language with this code; -1 when it has no table.
int languageNumber(std::string_view code);
// language itself when it has a table, else the language whose words stand in for the
// others' missing ones (English).
int languageOrFallback(int language);
// The system language's number (see systemLanguage), or the fallback's without a table.
int systemLanguageNumber();
// The text under key in the language (a number without a table reads as the fallback).
// A key that language lacks shows the fallback's text, and a key no table has shows as
// "[key]"; either is logged once per language and key. Never fails.
std::string text(int language, std::string_view key);

}  // namespace bt

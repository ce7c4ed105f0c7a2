#pragma once
// The game's scenes, in their list order, and the test scene after them.
#include "scenes/assets/language.h"

#include <vector>

namespace bt::scenes {

void registerAll();  // with the shipped languages
// Languages first, in this order, then the pictures, sounds and scenes.
void registerWithLanguages(const std::vector<Language>& languages);

void buildBombMenu();     // 0
void buildBombMatch();    // 1
void buildClassicMenu();  // 2
void buildClassicMatch(); // 3 "2kisioyunekrani"
void buildFreePlay();     // 4 "freeoyunekrani"
void buildTowerTest();

}  // namespace bt::scenes

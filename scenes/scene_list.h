#pragma once
// The game's scenes, in their list order, and the test scene after them.
namespace bt::scenes {

void registerAll();

void buildBombMenu();     // 0
void buildBombMatch();    // 1
void buildClassicMenu();  // 2
void buildClassicMatch(); // 3 "2kisioyunekrani"
void buildFreePlay();     // 4 "freeoyunekrani"
void buildTowerTest();

}  // namespace bt::scenes

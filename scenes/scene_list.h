#pragma once
// The game's scenes, in their list order, and the test scenes after them.
namespace bt::scenes {

void registerAll();

void buildTowerTest();

}  // namespace bt::scenes

// A damaged match scene (a block whose name is no number, a floor outside the tower,
// missing blocks, draw entries outside 0 to 50) plays on: each such block or entry is
// left out with a log line, and nothing indexes past the match's arrays.
#include "game/bomb/kup_script.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "scenes/tower_layout.h"
#include "tests/support/engine_test.h"
#include "ui/menu2_scripti.h"

#include <string>
#include <vector>

namespace bt {
namespace {

using namespace content;
using Oyun = YeniOyunPcScripti;

void block(const std::string& name, int floor, Vec3 at) {
    ObjectRef b = createObject(name, {}, at);
    setLocalScale(b, scenes::blockSize);
    addMesh(b, Shape::Box, colours::white, true);
    addBody(b, Body::Dynamic);
    addBehaviour<KupScript>(b).KatDurumu = floor;
}

void buildDamagedMatch() {
    scenes::buildGround("zemin", "zemin");
    addBehaviour<Oyun>(createObject("YeniOyunPcScripti")).CekilecekSayilar = {0, 1, 2, 60, -3};
    block("0", 0, {0, 2, 0});      // falls and lands: the computer's turn starts
    block("1", 20, {3, 2, 0});     // a floor the tower does not have
    block("abc", 1, {-3, 2, 0});   // a name that is no block number
}

bool logged(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

using BombSceneFaults = testing::EngineTest;

TEST_F(BombSceneFaults, DamagedBlocksAreLeftOutWithALogLine) {
    Menu2Scripti::IntScroll = 1;
    ASSERT_TRUE(load(buildDamagedMatch));
    EXPECT_FALSE(Oyun::KuplerBool[1]);  // its floor cannot be read
    EXPECT_FALSE(Oyun::KuplerBool[2]);  // missing
    EXPECT_TRUE(Oyun::KuplerBool[0]);

    frames(180);
    EXPECT_EQ(Oyun::Sira, 1);
    EXPECT_EQ(Oyun::KupSecilenInt, 0);
    EXPECT_FALSE(Oyun::KuplerBool[0]);
    EXPECT_FALSE(Oyun::KatDurum[0]);
    EXPECT_TRUE(Oyun::KatDurum[1]);  // "abc" landed without touching the flags

    // Every floor gone: the fallback draws 27 to 50, finds none left, then 0 to 26.
    Oyun::KatDurum.fill(false);
    frames(120);
    EXPECT_EQ(Oyun::KupKilit, 0);  // no draw ever held: the computer never moved

    auto lines = traced("log");
    EXPECT_TRUE(logged(lines, "60 is not a block number"));
    EXPECT_TRUE(logged(lines, "-3 is not a block number"));
    EXPECT_TRUE(logged(lines, "block \\\"1\\\" is on floor 20, outside 0 to 16"));
    EXPECT_TRUE(logged(lines, "there is no block \\\"2\\\""));
    EXPECT_TRUE(logged(lines, "there is no block \\\"50\\\""));
    EXPECT_TRUE(logged(lines, "block \\\"abc\\\" on floor 1 is not one of the tower's"));
    EXPECT_TRUE(logged(lines, "block \\\"1\\\" on floor 20 is not one of the tower's"));
}

}  // namespace
}  // namespace bt

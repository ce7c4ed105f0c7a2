// A damaged match scene (a block whose name is no number, a floor outside the tower,
// missing blocks, draw entries outside 0 to 50) plays on: each such block or entry is
// left out with a log line, and nothing indexes past the match's arrays.
#include "engine/core/engine.h"
#include "game/bomb/kup_script.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "platform/content.h"
#include "scenes/tower_layout.h"
#include "ui/menu2_scripti.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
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

std::vector<std::string> logLines(const std::filesystem::path& trace) {
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"ev\":\"log\"") != std::string::npos) lines.push_back(line);
    return lines;
}

bool logged(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(BombSceneFaults, DamagedBlocksAreLeftOutWithALogLine) {
    auto dir = std::filesystem::temp_directory_path() / ("bt-bomb-faults-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        engine::EngineSetup setup;
        setup.seed = 1;
        setup.dataDir = dir / "data";
        setup.traceFile = dir / "trace.jsonl";
        engine::Engine e(setup);
        e.registerScene("kusurlu", buildDamagedMatch);
        Menu2Scripti::IntScroll = 1;
        ASSERT_TRUE(e.loadNow(0));
        EXPECT_FALSE(Oyun::KuplerBool[1]);  // its floor cannot be read
        EXPECT_FALSE(Oyun::KuplerBool[2]);  // missing
        EXPECT_TRUE(Oyun::KuplerBool[0]);

        for (int i = 0; i < 180; ++i) e.runFrame(1.0 / 60);
        EXPECT_EQ(Oyun::Sira, 1);
        EXPECT_EQ(Oyun::KupSecilenInt, 0);
        EXPECT_FALSE(Oyun::KuplerBool[0]);
        EXPECT_FALSE(Oyun::KatDurum[0]);
        EXPECT_TRUE(Oyun::KatDurum[1]);  // "abc" landed without touching the flags

        // Every floor gone: the fallback draws 27 to 50, finds none left, then 0 to 26.
        Oyun::KatDurum.fill(false);
        for (int i = 0; i < 120; ++i) e.runFrame(1.0 / 60);
        EXPECT_EQ(Oyun::KupKilit, 0);  // no draw ever held: the computer never moved
    }
    auto lines = logLines(dir / "trace.jsonl");
    EXPECT_TRUE(logged(lines, "60 is not a block number"));
    EXPECT_TRUE(logged(lines, "-3 is not a block number"));
    EXPECT_TRUE(logged(lines, "block \\\"1\\\" is on floor 20, outside 0 to 16"));
    EXPECT_TRUE(logged(lines, "there is no block \\\"2\\\""));
    EXPECT_TRUE(logged(lines, "there is no block \\\"50\\\""));
    EXPECT_TRUE(logged(lines, "block \\\"abc\\\" on floor 1 is not one of the tower's"));
    EXPECT_TRUE(logged(lines, "block \\\"1\\\" on floor 20 is not one of the tower's"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bt

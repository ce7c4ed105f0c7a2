// The services on their own: one seed repeats every random source, an empty range draws
// nothing, and every settings write and log line reaches the trace.
#include "room_test.h"

#include <vector>

namespace bt::testing {
namespace {

class ServicesTest : public RoomTest {};

TEST_F(ServicesTest, OneSeedRepeatsTheSharedSourceAndTheSeedsOfNewOnes) {
    engine::ServicesSetup setup;
    setup.seed = 1;
    setup.dataDir = scratch("ServicesTest.again") / "data";
    engine::FrameClock otherClock;
    engine::Services again(setup, otherClock);
    std::vector<int> draws, drawsAgain;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(services().sharedRandom(0, 1000));
        drawsAgain.push_back(again.sharedRandom(0, 1000));
    }
    EXPECT_EQ(draws, drawsAgain);
    std::uint64_t first = services().nextSeed();
    EXPECT_EQ(again.nextSeed(), first);
    EXPECT_NE(services().nextSeed(), first) << "each new source its own seed";
    EXPECT_EQ(services().sharedRandom(5, 5), 5);
    EXPECT_EQ(services().sharedRandom(5, 2), 5);
}

TEST_F(ServicesTest, EverySettingsWriteAndLogLineIsTraced) {
    services().setSetting("Dil", 1);
    services().setSetting("Dil", 1);
    EXPECT_EQ(services().setting("Dil"), 1);
    EXPECT_FALSE(services().setting("never").has_value());
    services().log("a line");
    EXPECT_EQ(traced("setting", {{"key", "Dil"}}).size(), 2u) << "the same value written again counts too";
    EXPECT_EQ(traced("log", {{"line", "a line"}}).size(), 1u);
}

}  // namespace
}  // namespace bt::testing

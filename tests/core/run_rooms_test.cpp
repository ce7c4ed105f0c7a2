// The rooms that serve the whole run, each on its own: the trace and log stamp every
// event with the game clock; the settings trace every write and keep a refused one for
// the run; one seed repeats every random source, and an empty range draws nothing.
#include "room_test.h"

#include <fstream>
#include <vector>

namespace bt::testing {
namespace {

// The fixture names its scratch folder after the suite and the test, so a class of its own gives
// these tests their own folders.
class RunRoomsTest : public RoomTest {};

TEST_F(RunRoomsTest, OneSeedRepeatsTheSharedSourceAndTheSeedsOfNewOnes) {
    // The first has the same arguments as the fixture's flags, seed 1 included; the second differs
    // only in its seed.
    engine::RunFlags again(1, "", true, false, nullptr), other(2, "", true, false, nullptr);
    std::vector<int> draws, drawsAgain;
    // The two sources are drawn in turn, so any state shared between the instances would make the
    // lists differ.
    for (int i = 0; i < 20; ++i) {
        draws.push_back(flags().sharedRandom(0, 1000));
        drawsAgain.push_back(again.sharedRandom(0, 1000));
    }
    EXPECT_EQ(draws, drawsAgain);
    std::uint64_t first = flags().nextSeed();
    // Both have made the same 20 draws by now, so they must also agree on the next seed.
    EXPECT_EQ(again.nextSeed(), first);
    EXPECT_NE(other.nextSeed(), first);
    EXPECT_NE(flags().nextSeed(), first) << "each new source its own seed";
    // A range with nothing in it, equal or reversed, gives its lower bound.
    EXPECT_EQ(flags().sharedRandom(5, 5), 5);
    EXPECT_EQ(flags().sharedRandom(5, 2), 5);
}

TEST_F(RunRoomsTest, EverySettingsWriteAndLogLineIsTraced) {
    settings().setSetting("Dil", 1);
    settings().setSetting("Dil", 1);
    EXPECT_EQ(settings().setting("Dil"), 1);
    // A key never written reads as no value, which callers can tell from a stored 0.
    EXPECT_FALSE(settings().setting("never").has_value());
    traceLog().log("a line");
    EXPECT_EQ(traced("setting", {{"key", "Dil"}}).size(), 2u) << "the same value written again counts too";
    EXPECT_EQ(traced("log", {{"line", "a line"}}).size(), 1u);
}

TEST_F(RunRoomsTest, EventsAreStampedWithTheGameClockAndATraceThatCannotBeWrittenStopsTheRun) {
    // The trace log was built over this clock and reads it at each event, so setting it here
    // changes the stamp.
    time.clock = 1.5;
    time.frame = 90;
    traceLog().emit("quit", {});
    auto quits = traced("quit");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_DOUBLE_EQ(timeOf(quits[0]), 1.5);
    EXPECT_EQ(field(quits[0], "frame"), "90");
    // The scratch folder exists but the one below it does not, so the file cannot be opened. The
    // failure is kept as a text to ask for.
    engine::TraceLog nowhere(scratch("RunRoomsTest.nowhere") / "no-such-folder" / "trace.jsonl", time);
    EXPECT_NE(nowhere.error(), "");
}

TEST_F(RunRoomsTest, AWriteTheDiskRefusesIsLoggedAndKeptForTheRun) {
    const auto dir = scratch("RunRoomsTest.refused");
    engine::LocalDisk disk;
    engine::Settings refusing(dir / "data", {}, disk, traceLog());
    // A plain file takes the folder's place, so writes below it fail. This must come after the
    // settings are built on that path.
    std::filesystem::remove_all(dir / "data");
    std::ofstream(dir / "data") << "the folder is gone";
    refusing.setSetting("Skor", 9);
    EXPECT_EQ(refusing.setting("Skor"), 9);
    // The write is traced although the disk refused it, and the value stays readable.
    EXPECT_EQ(traced("setting", {{"key", "Skor"}, {"value", "9"}}).size(), 1u);
    auto logs = traced("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(field(logs[0], "line").starts_with("settings: could not write \"Skor\" to disk")) << logs[0];

    engine::Settings unreadable(dir / "data2", dir / "no-such.conf", disk, traceLog());
    EXPECT_NE(unreadable.error(), "") << "a named configuration that cannot be read stops the run";
    // Even after the error a lookup still answers, with the default it was given.
    EXPECT_EQ(unreadable.config("ad.fail", "false"), "false");
}

TEST_F(RunRoomsTest, OnlyARunWithAWindowOpensLinks) {
    std::string error;
    // The fixture's flags hold no opener at all, so success here means that none was called for.
    EXPECT_TRUE(flags().openLink("https://example.org", error)) << "without a window none is opened, and none fails";
    // The opener's result and its reason must both come back to the caller unchanged.
    engine::RunFlags windowed(std::nullopt, "en", false, false, [](const std::string& url, std::string& why) {
        why = "no browser for " + url;
        return false;
    });
    EXPECT_FALSE(windowed.openLink("https://example.org", error));
    EXPECT_EQ(error, "no browser for https://example.org");
    EXPECT_EQ(windowed.language(), "en");
}

}  // namespace
}  // namespace bt::testing

/*
 * Runs SettingsStore against real folders, files, links and processes, and checks both what the
 * store answers and what it leaves on disk. The tests gather the store's notes through into(), so
 * that silence on good input can be checked as well as the wording on bad input. Opening the same
 * folder again stands for a restart of the game. For crashes and shared use, children are forked
 * that write the same file; they report through their exit status or the file alone, since a
 * failed expectation inside a child would not reach the parent's test result. The last test needs
 * no folder: it changes environment variables and puts them back.
 */
#include "engine/core/io/settings_store.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/io/temp_dir.h"

namespace bt::engine {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Notes gathered into a list that outlives the store.
SettingsStore::Notes into(std::vector<std::string>& notes) {
    // The callback holds a reference to the list, so the list has to be declared before the store
    // that may still call it.
    return [&notes](std::string note) { notes.push_back(std::move(note)); };
}

TEST(SettingsStore, ValuesSurviveReopening) {
    TempDir temp;
    // Neither "nested" nor "blocktower" exists yet, so open() has to create both levels without a
    // note.
    fs::path dir = temp.path() / "nested" / "blocktower";
    std::vector<std::string> notes;
    {
        // The inner scope ends this store before the second one opens, so the values checked below
        // can only have come from the disk.
        SettingsStore store = SettingsStore::open(dir, into(notes));
        EXPECT_EQ(store.get("Skor"), std::nullopt);
        EXPECT_TRUE(store.set("Skor", 12));
        EXPECT_TRUE(store.set("Skor", 40));
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, and
        // the minus sign would be applied to it only afterwards.
        EXPECT_TRUE(store.set("Dil", -2147483647 - 1));
        EXPECT_TRUE(store.set("Reklam", 2147483647));
        EXPECT_TRUE(store.set("Sıra bilgisi", 3));
    }
    SettingsStore store = SettingsStore::open(dir, into(notes));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(store.get("Skor"), 40);
    EXPECT_EQ(store.get("Dil"), -2147483647 - 1);
    EXPECT_EQ(store.get("Reklam"), 2147483647);
    EXPECT_EQ(store.get("Sıra bilgisi"), 3);
    EXPECT_EQ(store.get("ReklamAd"), std::nullopt);
    EXPECT_TRUE(readFile(store.file()).starts_with("blocktower-settings 1\n"));
    // The lock stays: a copy of the game still holding the old one would not see a new one.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_TRUE(entry.path().filename() == "settings" || entry.path().filename() == "settings.lock")
            << entry.path() << ": no temporary file is left behind";
}

TEST(SettingsStore, RefusesKeysTheFileCannotHold) {
    TempDir temp;
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(temp.path(), into(notes));
    // The file keeps one "key value" entry a line, so a key with a line break would read back as
    // two lines, and an empty key as a value alone. Both are refused without harm to the store,
    // which takes "kept" right after.
    EXPECT_FALSE(store.set("", 1));
    EXPECT_FALSE(store.set("two\nlines", 1));
    EXPECT_EQ(store.get("two\nlines"), std::nullopt);
    EXPECT_TRUE(store.set("kept", 1));
    EXPECT_EQ(SettingsStore::open(temp.path(), into(notes)).get("kept"), 1);
}

TEST(SettingsStore, ValueSetJustBeforeAKillIsKept) {
    TempDir temp;
    std::vector<std::string> notes;
    // The store is a temporary that is gone at the end of this statement, so the child starts from
    // a file that already holds 7 and has to replace it.
    ASSERT_TRUE(SettingsStore::open(temp.path(), into(notes)).set("Skor", 7));

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::vector<std::string> childNotes;
        SettingsStore store = SettingsStore::open(temp.path(), into(childNotes));
        store.set("Skor", 42);
        store.set("ReklamAd", 4);
        // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed: 42 and 4
        // survive only if each set() had handed its value to the system before returning. The
        // _exit() below is a fallback that the parent would notice, as WIFSIGNALED would then be
        // false.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store = SettingsStore::open(temp.path(), into(notes));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(store.get("Skor"), 42);
    EXPECT_EQ(store.get("ReklamAd"), 4);
}

TEST(SettingsStore, FileThatIsNotOursIsSetAsideAndStoreStartsEmpty) {
    // None of these starts with the first line the store writes: an empty file, entries without
    // that line, another number in it, and raw bytes. The explicit length 4 keeps the zero byte,
    // at which a plain literal would end.
    const std::string foreign[] = {
        "",
        "Skor 12\n",
        "blocktower-settings 2\nSkor 12\n",
        std::string("\xff\x00\x13 ", 4),
    };
    for (const std::string& text : foreign) {
        SCOPED_TRACE(testing::PrintToString(text));
        TempDir temp;
        writeFile(temp.path() / "settings", text);
        std::vector<std::string> notes;
        SettingsStore store = SettingsStore::open(temp.path(), into(notes));

        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find("damaged"), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("settings.damaged-1"), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("starting from defaults"), std::string::npos) << notes[0];
        // The file set aside must hold the old content byte for byte, so that nothing of a file
        // the store did not understand is lost.
        EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), text);
        EXPECT_EQ(store.get("Skor"), std::nullopt);
        EXPECT_TRUE(store.set("Skor", 5));
        EXPECT_EQ(SettingsStore::open(temp.path(), into(notes)).get("Skor"), 5);
    }
}

TEST(SettingsStore, EveryLineThatParsesIsKept) {
    // An empty optional means that get() must find no value for that key.
    struct Case {
        std::string text;
        std::optional<int> skor, reklamAd;
        bool damaged;  // set aside, with one note naming what was dropped or doubted
        std::string note = {};
    };
    const std::string head = "blocktower-settings 1\n";
    // Blank lines, CRLF endings and a trailing space are not damage. A key set twice keeps the
    // later value, 40 over 1, but is noted. "Skor 4" without a line end is kept as 4 and still
    // noted, since it could be the start of 40. Values one past either end of int are dropped, not
    // clamped. With four bad lines in a row the note closes with "and 1 more" instead of naming
    // them all. The length 13 in the last case is 5 bytes up to the first line end plus 8 for
    // "Skor 40\n".
    const Case cases[] = {
        {head + "ReklamAd 3\nSkor 40\n\n", 40, 3, false},
        {"blocktower-settings 1\r\nReklamAd 3\r\nSkor 40\r\n", 40, 3, false},
        {head + "\nSkor 40 \n", 40, std::nullopt, false},
        {head + "Skor 1\nReklamAd 3\nSkor 40\n", 40, 3, true, "line 4: \"Skor\" set again"},
        {head + "ReklamAd 3\nSkor 4", 4, 3, true, "line 3: cut short"},
        {head + "Skor 40\nReklam", 40, std::nullopt, true, "line 3: expected a key and a value"},
        {head + "Skor twelve\nReklamAd 3\n", std::nullopt, 3, true, "line 2: the value is not a whole number"},
        {head + "Skor 2147483648\nReklamAd 3\n", std::nullopt, 3, true, "in range"},
        {head + "Skor -2147483649\nSkor +12\nSkor 12x\n 12\nReklamAd 3\n", std::nullopt, 3, true, "and 1 more"},
        {head + std::string("\xff\x00\x13 \nSkor 40\n", 13), 40, std::nullopt, true, "line 2:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        TempDir temp;
        writeFile(temp.path() / "settings", c.text);
        std::vector<std::string> notes;
        SettingsStore store = SettingsStore::open(temp.path(), into(notes));
        EXPECT_EQ(store.get("Skor"), c.skor);
        EXPECT_EQ(store.get("ReklamAd"), c.reklamAd);
        if (!c.damaged) {
            // The message after << is evaluated only when the expectation fails, so notes[0] is
            // not touched while the list is empty.
            EXPECT_TRUE(notes.empty()) << notes[0];
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.note), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("settings.damaged-1, kept "), std::string::npos) << notes[0];
        EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), c.text);

        // A list of its own, because the first one already holds the note about the damage.
        std::vector<std::string> again;
        SettingsStore reopened = SettingsStore::open(temp.path(), into(again));
        EXPECT_TRUE(again.empty()) << "what was kept is on disk at once, in good order";
        EXPECT_EQ(reopened.get("Skor"), c.skor);
        EXPECT_EQ(reopened.get("ReklamAd"), c.reklamAd);
    }
}

// Each open() is a temporary that sets the bad file aside and ends. The second finds
// settings.damaged-1 taken and has to move on to the next free number.
TEST(SettingsStore, EarlierDamagedFilesAreNeverOverwritten) {
    TempDir temp;
    std::vector<std::string> notes;
    writeFile(temp.path() / "settings", "first damage");
    SettingsStore::open(temp.path(), into(notes));
    writeFile(temp.path() / "settings", "second damage");
    SettingsStore::open(temp.path(), into(notes));

    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), "first damage");
    EXPECT_EQ(readFile(temp.path() / "settings.damaged-2"), "second damage");
}

TEST(SettingsStore, UnusableDirIsReportedAndValuesLastForTheRun) {
    TempDir temp;
    writeFile(temp.path() / "file", "not a directory");
    std::vector<std::string> notes;
    // The path leads through a regular file, so creating the folder fails whatever rights the
    // tests run with; permission bits would not stop root.
    SettingsStore store = SettingsStore::open(temp.path() / "file" / "blocktower", into(notes));

    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cannot create"), std::string::npos) << notes[0];
    // The result of set() tells whether the value reached the disk, not whether it was taken:
    // get() still returns 3 for the rest of the run.
    EXPECT_FALSE(store.set("Skor", 3));
    EXPECT_EQ(store.get("Skor"), 3);
}

TEST(SettingsStore, DiskRefusingAWriteKeepsTheValueInMemory) {
    TempDir temp;
    fs::path dir = temp.path() / "data";
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(dir, into(notes));
    ASSERT_TRUE(store.set("Skor", 1));
    // The folder is swapped for a plain file while the store is open, so the next write fails with
    // "Not a directory". That also shows that set() does not remove what stands in the way to
    // recreate its folder.
    fs::remove_all(dir);
    writeFile(dir, "the folder is gone");

    EXPECT_FALSE(store.set("Skor", 2));
    EXPECT_NE(store.writeError().find("Not a directory"), std::string::npos) << store.writeError();
    EXPECT_EQ(store.get("Skor"), 2);
    EXPECT_EQ(readFile(dir), "the folder is gone");
}

// The disk the backend chose is told of every write that reached the file, also the
// rewrite of a damaged file, and of none that was refused.
TEST(SettingsStore, TheChosenDiskIsToldOfEveryWriteThatLanded) {
    // The store reports to this object after open() has returned, so it is declared first and
    // outlives the store.
    struct CountingDisk final : SettingsDisk {
        int writes = 0;
        void written() override { ++writes; }
    } disk;
    TempDir temp;
    fs::path dir = temp.path() / "data";
    fs::create_directories(dir);
    // "broken" has no value, so open() finds damage and rewrites the file with "Skor 3" alone.
    // That is the first write counted; the set() and update() below make it three.
    writeFile(dir / "settings", "blocktower-settings 1\nSkor 3\nbroken\n");
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(dir, into(notes), disk);
    EXPECT_EQ(disk.writes, 1) << "what read well of the damaged file, written anew";
    ASSERT_TRUE(store.set("Skor", 4));
    ASSERT_TRUE(store.update("Skor", [](std::optional<int> v) { return v.value_or(0) + 1; }));
    EXPECT_EQ(disk.writes, 3);
    EXPECT_FALSE(store.set("", 1));
    fs::remove_all(dir);
    writeFile(dir, "the folder is gone");
    EXPECT_FALSE(store.set("Skor", 6));
    EXPECT_EQ(disk.writes, 3) << "refused writes reach no disk";
}

// A copy of the game as a forked process: opens the settings in dir, runs play on them and
// ends with status 0 when play returns true.
pid_t copyOfTheGame(const fs::path& dir, const std::function<bool(SettingsStore&)>& play) {
    pid_t child = fork();
    // The parent leaves here with the child's pid, or with -1 when fork() failed. All that follows
    // runs in the child only.
    if (child != 0) return child;
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(dir, into(notes));
    // _exit() leaves without running destructors or exit handlers, so the child neither cleans up
    // the TempDir it shares with the parent nor carries on with the remaining tests. A note made
    // while playing counts as a failure too.
    _exit(play(store) && notes.empty() ? 0 : 1);
}

// Blocks until the child ends. A child ended by a signal does not count as well, since WIFEXITED
// is then false.
bool exitedWell(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Points banked onto the total as stored.
SettingsStore::Change banking(int points) {
    // Captures the points by value, so the change can be applied after banking() has returned. A
    // total not stored yet counts as 0.
    return [points](std::optional<int> total) { return total.value_or(0) + points; };
}

// One step of a copy that banks points: its own counter one up, then one point banked.
bool bankOnePoint(SettingsStore& store, const std::string& counter) {
    // The counter belongs to one copy, so a get() followed by a set() is enough for it. "Skor" is
    // shared: with the same two steps, both copies could read 10 and both store 11, losing a
    // point, hence update(). The counter goes first, so a kill in between leaves the total behind
    // the counters, which the bounds of the kill test rely on.
    return store.set(counter, store.get(counter).value_or(0) + 1) && store.update("Skor", banking(1));
}

TEST(SettingsStore, TwoCopiesWritingAtOnceLoseNothing) {
    TempDir temp;
    constexpr int writes = 400;
    std::vector<pid_t> copies;
    for (std::string counter : {"ReklamAd", "Reklam"})
        copies.push_back(copyOfTheGame(temp.path(), [counter](SettingsStore& store) {
            bool ok = true;
            // bankOnePoint() stands before "&& ok" so that it runs in each of the 400 rounds; the
            // other way round, one failure would end the writing and hide the real counts.
            for (int i = 0; i < writes; ++i) ok = bankOnePoint(store, counter) && ok;
            return ok;
        }));
    // Both children are waited for before the file is opened, so the totals below are final.
    for (pid_t copy : copies) EXPECT_TRUE(exitedWell(copy)) << "a write failed or a note was made";

    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(temp.path(), into(notes));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(store.get("ReklamAd"), writes);
    EXPECT_EQ(store.get("Reklam"), writes);
    EXPECT_EQ(store.get("Skor"), 2 * writes) << "every point banked by either copy is in the total";
}

// The settings file as a reader finds it: our first line, then whole "key value" lines.
std::optional<std::map<std::string, int>> parseWhole(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    // The line end is checked first because getline() would accept a last line without one, and
    // that is how a half-written file would show.
    if (!text.ends_with('\n') || !std::getline(in, line) || line != "blocktower-settings 1") return std::nullopt;
    std::map<std::string, int> values;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        int value = 0;
        // Reading the number must run into the end of the line. "Skor 12" does and passes; "Skor
        // 12x" and "Skor 12 " stop before it and fail. A blank line fails as well, having no key.
        // The parser splits at blanks, so it suits only keys without one, as the copies here use.
        if (!(fields >> key >> value) || !fields.eof()) return std::nullopt;
        values[key] = value;
    }
    return values;
}

TEST(SettingsStore, CopiesKilledAtRandomMomentsNeverTakeAValueBack) {
    TempDir temp;
    const std::vector<std::string> counters = {"ReklamAd", "Reklam"};
    // Starts a copy that banks points until it is killed. It ends by itself only when a write
    // fails.
    auto start = [&](const std::string& counter) {
        return copyOfTheGame(temp.path(), [counter](SettingsStore& store) {
            while (bankOnePoint(store, counter)) {
            }
            return false;
        });
    };
    std::vector<pid_t> copies = {start(counters[0]), start(counters[1])};
    ASSERT_GT(copies[0], 0);
    ASSERT_GT(copies[1], 0);
    // A fixed seed repeats the same delays and victims on each run, though the moment at which a
    // kill strikes a copy still depends on scheduling.
    std::mt19937 random(20270103);
    std::map<std::string, int> seen;
    int kills = 0, samples = 0;
    for (int round = 0; round < 150; ++round) {
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
        std::size_t victim = std::uniform_int_distribution<std::size_t>(0, 1)(random);
        ::kill(copies[victim], SIGKILL);
        // Waiting makes sure the victim is gone before its successor starts, so a counter has only
        // one writer at a time.
        ASSERT_EQ(waitpid(copies[victim], nullptr, 0), copies[victim]);
        ++kills;
        copies[victim] = start(counters[victim]);
        ASSERT_GT(copies[victim], 0);

        // Read while both copies may be writing, and without taking a lock: the file must be whole
        // at any moment a reader happens to open it.
        const std::string text = readFile(temp.path() / "settings");
        if (text.empty()) continue;  // nothing written yet
        auto values = parseWhole(text);
        ASSERT_TRUE(values) << "round " << round << ": the file reads\n" << text;
        ++samples;
        for (const auto& [key, value] : *values) {
            // seen[key] starts at 0 for a key met for the first time, so the first sample passes
            // with any value not below zero.
            EXPECT_GE(value, seen[key]) << "round " << round << ": \"" << key << "\" went back";
            seen[key] = value;
        }
    }
    for (pid_t copy : copies) {
        ::kill(copy, SIGKILL);
        waitpid(copy, nullptr, 0);
    }
    auto last = parseWhole(readFile(temp.path() / "settings"));
    ASSERT_TRUE(last);
    // Guards against a run that proves nothing: more than 100 of the 150 rounds must have found a
    // file to check.
    EXPECT_GT(samples, 100);
    int counted = (*last)["ReklamAd"] + (*last)["Reklam"];
    // A kill between a copy's two writes loses that one point: it was never banked.
    EXPECT_LE((*last)["Skor"], counted);
    // Each kill can cost at most one point, and the two kills at the end add 2. With counters of
    // 500 and 480 and 150 kills in the loop, the total must lie between 828 and 980.
    EXPECT_GE((*last)["Skor"], counted - kills - 2) << "points banked were lost";
}

TEST(SettingsStore, AnotherCopysValuesAreSeenAndNeverUndone) {
    TempDir temp;
    std::vector<std::string> notes;
    SettingsStore waiting = SettingsStore::open(temp.path(), into(notes));
    ASSERT_TRUE(waiting.set("Skor", 1000));
    ASSERT_TRUE(waiting.set("Dil", 0));

    // The child opens a store of its own and has ended before the parent goes on, while the
    // waiting store still remembers a total of 1000.
    EXPECT_TRUE(exitedWell(copyOfTheGame(temp.path(), [](SettingsStore& playing) {
        return playing.update("Skor", banking(57)) && playing.set("ReklamAd", 2);
    })));
    EXPECT_EQ(waiting.get("Skor"), 1057) << "the menu shows the total the other copy banked";
    // Writing "Dil" must not carry the remembered 1000 back into the file. The update() after it
    // has to build on 1057, which gives 1060.
    ASSERT_TRUE(waiting.set("Dil", 1));
    ASSERT_TRUE(waiting.update("Skor", banking(3)));

    SettingsStore reopened = SettingsStore::open(temp.path(), into(notes));
    EXPECT_EQ(reopened.get("Skor"), 1060);
    EXPECT_EQ(reopened.get("Dil"), 1);
    EXPECT_EQ(reopened.get("ReklamAd"), 2);
    EXPECT_TRUE(notes.empty());
}

TEST(SettingsStore, AFileDamagedDuringTheRunIsSetAsideAtTheNextWrite) {
    TempDir temp;
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(temp.path(), into(notes));
    ASSERT_TRUE(store.set("Dil", 1));
    // Replaces the file behind the open store's back. "Dil" is missing from it, though the store
    // still has it in memory.
    writeFile(temp.path() / "settings", "blocktower-settings 1\nSkor 40\nReklam\n");

    // The write starts from what the file holds now: "Skor 40" is read from it, "Reklam" is
    // dropped with a note, and "ReklamAd" is added. "Dil" stays out, because bringing back
    // remembered values could undo another copy's change.
    EXPECT_TRUE(store.set("ReklamAd", 2));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("line 3: expected a key and a value"), std::string::npos) << notes[0];
    EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), "blocktower-settings 1\nSkor 40\nReklam\n");
    EXPECT_EQ(readFile(temp.path() / "settings"), "blocktower-settings 1\nReklamAd 2\nSkor 40\n")
        << "the lines that read are kept, the value the file no longer held is not brought back";
}

// A settings file kept elsewhere through a link (a synced folder, say) is read and written
// where the link leads; the link itself stays.
TEST(SettingsStore, ALinkedSettingsFileIsWrittenThroughToItsTarget) {
    struct Case {
        std::string target;  // the link's target, relative to the data folder
        bool exists;         // the target holds "Skor 12" beforehand
        std::string via;     // a second link in between, or ""
    };
    // The second case is a link whose target is still missing but whose folder exists; that is no
    // error, and the first write creates the target.
    const Case cases[] = {
        {"../elsewhere/kept", true, ""},
        {"../elsewhere/kept", false, ""},
        {"../elsewhere/kept", true, "../elsewhere/step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target + (c.exists ? " (there)" : " (not yet made)") + (c.via.empty() ? "" : " via " + c.via));
        TempDir temp;
        const fs::path data = temp.path() / "data", elsewhere = temp.path() / "elsewhere";
        fs::create_directories(data);
        fs::create_directories(elsewhere);
        if (c.exists) writeFile(elsewhere / "kept", "blocktower-settings 1\nSkor 12\n");
        if (c.via.empty()) {
            fs::create_symlink(c.target, data / "settings");
        } else {
            // A relative target is resolved from the folder holding the link, so "kept" means
            // elsewhere/kept here, while the link in the data folder needs "../elsewhere/".
            fs::create_symlink("kept", elsewhere / "step");
            fs::create_symlink(c.via, data / "settings");
        }
        std::vector<std::string> notes;
        SettingsStore store = SettingsStore::open(data, into(notes));
        EXPECT_TRUE(notes.empty()) << notes[0];
        EXPECT_EQ(store.get("Skor"), c.exists ? std::optional<int>(12) : std::nullopt);
        ASSERT_TRUE(store.set("Dil", 1)) << store.writeError();

        EXPECT_TRUE(fs::is_symlink(data / "settings"));
        EXPECT_EQ(fs::read_symlink(data / "settings"), c.via.empty() ? c.target : c.via);
        EXPECT_EQ(readFile(elsewhere / "kept"), c.exists ? "blocktower-settings 1\nDil 1\nSkor 12\n" : "blocktower-settings 1\nDil 1\n");
        EXPECT_TRUE(fs::exists(elsewhere / "kept.lock")) << "the lock is beside the file written";
        // The default-made iterator marks the end, so the distance is the number of entries. A
        // lock or temporary file beside the link would make it more than 1.
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << "only the link is in the data folder";
    }
}

TEST(SettingsStore, ALinkThatLeadsNowhereIsLeftAsItIs) {
    struct Case {
        std::string target;
        std::string reason;
    };
    // The first target lies in a folder that does not exist, so the file could not be created
    // there either. The second link points to itself and can be followed without end.
    const Case cases[] = {
        {"missing-folder/settings", "is in no folder that can be used"},
        {"settings", "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        TempDir temp;
        fs::create_symlink(c.target, temp.path() / "settings");
        std::vector<std::string> notes;
        SettingsStore store = SettingsStore::open(temp.path(), into(notes));

        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find("is a link that cannot be followed"), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find(c.reason), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("settings last for this run only"), std::string::npos) << notes[0];
        EXPECT_FALSE(store.set("Skor", 4));
        EXPECT_EQ(store.get("Skor"), 4);
        EXPECT_EQ(fs::read_symlink(temp.path() / "settings"), c.target);
        EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1) << "nothing is written beside it";
    }
}

// A file size limit (as "ulimit -f" sets) refuses the write as a full disk would: the
// reason is given, the file keeps its last good content, and no temporary file is left.
TEST(SettingsStore, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
    TempDir temp;
    std::vector<std::string> notes;
    ASSERT_TRUE(SettingsStore::open(temp.path(), into(notes)).set("Skor", 7));
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // A write past the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with "File too large" and the store can handle it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit none{0, 0};
        // Sets the hard limit to 0 too, which an ordinary process cannot raise again, so this is
        // done in a child and not in the test process.
        setrlimit(RLIMIT_FSIZE, &none);
        std::vector<std::string> childNotes;
        SettingsStore store = SettingsStore::open(temp.path(), into(childNotes));
        bool refused = !store.set("Skor", 8) && store.writeError().find("File too large") != std::string::npos;
        _exit(refused && store.get("Skor") == 8 ? 0 : 1);
    }
    EXPECT_TRUE(exitedWell(child)) << "the write is refused with its reason, the value kept for the run";
    EXPECT_EQ(readFile(temp.path() / "settings"), "blocktower-settings 1\nSkor 7\n");
    for (const auto& entry : fs::directory_iterator(temp.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.tmp")) << entry.path();
}

TEST(SettingsStore, TemporaryFileOfAKilledCopyIsCleared) {
    // A child that exits at once and is waited for yields a pid whose process has ended, as a
    // killed copy would leave in a file name.
    pid_t gone = fork();
    ASSERT_NE(gone, -1);
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // Killed in the middle of a later write, or of the very first one.
    for (bool settingsExist : {true, false}) {
        SCOPED_TRACE(settingsExist);
        TempDir temp;
        if (settingsExist) writeFile(temp.path() / "settings", "blocktower-settings 1\nSkor 3\n");
        fs::path stale = temp.path() / ("settings.tmp-" + std::to_string(gone) + "-1");
        // The parent of the test process is still running and is not the process that opens the
        // store, so its pid stands for another copy in the middle of a write.
        fs::path live = temp.path() / ("settings.tmp-" + std::to_string(getppid()) + "-1");
        writeFile(stale, "half a write");
        writeFile(live, "another copy's write in progress");
        std::vector<std::string> notes;
        EXPECT_EQ(SettingsStore::open(temp.path(), into(notes)).get("Skor"), settingsExist ? std::optional<int>(3) : std::nullopt);
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(live));
    }
}

TEST(SettingsStore, UnreadableSettingsAreLeftUntouched) {
    TempDir temp;
    // A folder in place of the file cannot be read as one, even by root. Unlike a damaged file it
    // is not set aside, and the file inside shows whether its content was touched.
    fs::create_directory(temp.path() / "settings");
    writeFile(temp.path() / "settings" / "inside", "kept");
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(temp.path(), into(notes));

    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cannot read"), std::string::npos) << notes[0];
    EXPECT_FALSE(store.set("Skor", 9));
    EXPECT_EQ(store.get("Skor"), 9);
    EXPECT_EQ(readFile(temp.path() / "settings" / "inside"), "kept");
}

// Changes an environment variable for the length of a scope. The destructor restores the old state
// even when a test leaves early, so later tests in the same process see what they would have seen.
class EnvironmentVariable {
public:
    // Keeps the pointer to the name, not a copy, so the name has to outlive the object; string
    // literals do.
    explicit EnvironmentVariable(const char* name) : name_(name) {
        // The value is copied because a later setenv() may invalidate what getenv() returned. A
        // null result leaves saved_ empty, which tells an unset variable from one set to "".
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Null removes the variable, which is not the same as setting it to "".
    void set(const char* value) {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SettingsStore, DefaultDirFollowsXdgThenHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path: unset, empty and relative values all
    // fall back to .local/share under HOME. With neither variable set, the result is a path
    // relative to the working directory.
    const Case cases[] = {
        {"/data", "/home/oyuncu", "/data/blocktower"},
        {nullptr, "/home/oyuncu", "/home/oyuncu/.local/share/blocktower"},
        {"", "/home/oyuncu", "/home/oyuncu/.local/share/blocktower"},
        {"relative/data", "/home/oyuncu", "/home/oyuncu/.local/share/blocktower"},
        {nullptr, nullptr, "blocktower"},
    };
    EnvironmentVariable dataHome("XDG_DATA_HOME");
    EnvironmentVariable home("HOME");
    for (const Case& c : cases) {
        dataHome.set(c.dataHome);
        home.set(c.home);
        EXPECT_EQ(SettingsStore::defaultDir(), fs::path(c.expected))
            << (c.dataHome ? c.dataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace bt::engine

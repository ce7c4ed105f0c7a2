/*
 * Checks a store of int values under text keys that lives in a file named "settings" inside a
 * given directory. The usual path is to open a store, set values, then open the directory again to
 * see what reached the disk. open() gives back a usable store even when the directory or file is
 * bad, and appends what went wrong to notes; set() returns whether the value was written, and
 * get() answers from memory even when it was not. Child processes stand for a program that is
 * killed, a second running copy, and a process that no longer exists.
 */
#include "engine/core/settings_store.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/io/temp_dir.h"

namespace bt::engine {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

TEST(SettingsStore, ValuesSurviveReopening) {
    TempDir temp;
    // Neither directory level exists yet, so the store has to create both. A missing settings file
    // is no damage: notes stays empty through both opens.
    fs::path dir = temp.path() / "nested" / "blocktower";
    std::vector<std::string> notes;
    {
        SettingsStore store = SettingsStore::open(dir, notes);
        EXPECT_EQ(store.get("Skor"), std::nullopt);
        EXPECT_TRUE(store.set("Skor", 12));
        EXPECT_TRUE(store.set("Skor", 40));
        // Written as a subtraction because 2147483648 does not fit an int, so a plain minus before
        // it would give a wider type.
        EXPECT_TRUE(store.set("Dil", -2147483647 - 1));
        EXPECT_TRUE(store.set("Reklam", 2147483647));
        // A space also parts key from value in the file, so this key shows that one inside a key
        // survives reopening.
        EXPECT_TRUE(store.set("Sıra bilgisi", 3));
    }
    SettingsStore store = SettingsStore::open(dir, notes);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(store.get("Skor"), 40);
    EXPECT_EQ(store.get("Dil"), -2147483647 - 1);
    EXPECT_EQ(store.get("Reklam"), 2147483647);
    EXPECT_EQ(store.get("Sıra bilgisi"), 3);
    // "Reklam" is stored and is a prefix of this key, so a lookup that compared only the beginning
    // would wrongly find it.
    EXPECT_EQ(store.get("ReklamAd"), std::nullopt);
    EXPECT_TRUE(readFile(store.file()).starts_with("blocktower-settings 1\n"));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "settings") << "no temporary file is left behind";
}

TEST(SettingsStore, RefusesKeysTheFileCannotHold) {
    TempDir temp;
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(temp.path(), notes);
    EXPECT_FALSE(store.set("", 1));
    // Each entry takes one line, so a key with a line break would be read back as two. The refused
    // key is not held in memory either, unlike a value whose write fails.
    EXPECT_FALSE(store.set("two\nlines", 1));
    EXPECT_EQ(store.get("two\nlines"), std::nullopt);
    EXPECT_TRUE(store.set("kept", 1));
    EXPECT_EQ(SettingsStore::open(temp.path(), notes).get("kept"), 1);
}

TEST(SettingsStore, ValueSetJustBeforeAKillIsKept) {
    TempDir temp;
    std::vector<std::string> notes;
    ASSERT_TRUE(SettingsStore::open(temp.path(), notes).set("Skor", 7));

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::vector<std::string> childNotes;
        SettingsStore store = SettingsStore::open(temp.path(), childNotes);
        store.set("Skor", 42);
        store.set("ReklamAd", 4);
        // SIGKILL cannot be caught, so no destructor or buffer flush runs after it. The values
        // survive only if set() has handed them to the system before it returns.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SettingsStore store = SettingsStore::open(temp.path(), notes);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(store.get("Skor"), 42);
    EXPECT_EQ(store.get("ReklamAd"), 4);
}

TEST(SettingsStore, FileThatIsNotOursIsSetAsideAndStoreStartsEmpty) {
    // An empty file, one without the header line, one with another version number, and binary
    // data. The values in them are not used, even where a line reads "Skor 12". The last string is
    // given its length because it holds a zero byte, at which it would otherwise end.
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
        SettingsStore store = SettingsStore::open(temp.path(), notes);

        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find("damaged"), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("settings.damaged-1"), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("starting from defaults"), std::string::npos) << notes[0];
        // The copy set aside holds the original bytes unchanged, so nothing is lost by starting
        // empty.
        EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), text);
        EXPECT_EQ(store.get("Skor"), std::nullopt);
        EXPECT_TRUE(store.set("Skor", 5));
        EXPECT_EQ(SettingsStore::open(temp.path(), notes).get("Skor"), 5);
    }
}

TEST(SettingsStore, EveryLineThatParsesIsKept) {
    struct Case {
        std::string text;
        std::optional<int> skor, reklamAd;
        bool damaged;  // set aside, with one note naming what was dropped or doubted
        // Part of the expected note; rows that are not damaged leave it empty, as they finish
        // before it is looked at.
        std::string note = {};
    };
    const std::string head = "blocktower-settings 1\n";
    // Blank lines, carriage returns and trailing spaces are no damage. When a key repeats, the
    // last value wins but is doubted. "Skor 4" without a line end is kept and doubted too, since
    // it could be the start of 40. Of the four bad lines in one row, three are described and the
    // last is counted as "and 1 more". The length 13 is five bytes of binary line plus the eight
    // of "Skor 40\n".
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
        SettingsStore store = SettingsStore::open(temp.path(), notes);
        EXPECT_EQ(store.get("Skor"), c.skor);
        EXPECT_EQ(store.get("ReklamAd"), c.reklamAd);
        if (!c.damaged) {
            // The streamed part is evaluated only when the check fails, so notes[0] is not read
            // from an empty vector.
            EXPECT_TRUE(notes.empty()) << notes[0];
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.note), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("settings.damaged-1, kept "), std::string::npos) << notes[0];
        EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), c.text);

        // No set() comes between the two opens, so an empty second list shows that the first open
        // itself rewrote the file.
        std::vector<std::string> again;
        SettingsStore reopened = SettingsStore::open(temp.path(), again);
        EXPECT_TRUE(again.empty()) << "what was kept is on disk at once, in good order";
        EXPECT_EQ(reopened.get("Skor"), c.skor);
        EXPECT_EQ(reopened.get("ReklamAd"), c.reklamAd);
    }
}

TEST(SettingsStore, EarlierDamagedFilesAreNeverOverwritten) {
    TempDir temp;
    std::vector<std::string> notes;
    writeFile(temp.path() / "settings", "first damage");
    SettingsStore::open(temp.path(), notes);
    writeFile(temp.path() / "settings", "second damage");
    // notes is appended to and not cleared, which gives two entries after two opens. The number 1
    // is taken by then, so the second file becomes damaged-2.
    SettingsStore::open(temp.path(), notes);

    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(readFile(temp.path() / "settings.damaged-1"), "first damage");
    EXPECT_EQ(readFile(temp.path() / "settings.damaged-2"), "second damage");
}

TEST(SettingsStore, UnusableDirIsReportedAndValuesLastForTheRun) {
    TempDir temp;
    writeFile(temp.path() / "file", "not a directory");
    std::vector<std::string> notes;
    // The parent is a regular file, so creating the directory fails even for root, whom a
    // permission bit would not stop.
    SettingsStore store = SettingsStore::open(temp.path() / "file" / "blocktower", notes);

    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cannot create"), std::string::npos) << notes[0];
    EXPECT_FALSE(store.set("Skor", 3));
    EXPECT_EQ(store.get("Skor"), 3);
}

TEST(SettingsStore, DiskRefusingAWriteKeepsTheValueInMemory) {
    TempDir temp;
    fs::path dir = temp.path() / "data";
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(dir, notes);
    ASSERT_TRUE(store.set("Skor", 1));
    // The directory is swapped for a regular file after a write that worked, so the failure
    // strikes an open store. It must report the error, keep the new value 2 in memory and leave
    // the file in its place alone.
    fs::remove_all(dir);
    writeFile(dir, "the folder is gone");

    EXPECT_FALSE(store.set("Skor", 2));
    EXPECT_NE(store.writeError().find("Not a directory"), std::string::npos) << store.writeError();
    EXPECT_EQ(store.get("Skor"), 2);
    EXPECT_EQ(readFile(dir), "the folder is gone");
}

TEST(SettingsStore, TwoCopiesWritingAtOnceNeverFail) {
    TempDir temp;
    std::vector<std::string> notes;
    // Creates the settings file before the fork, so that both processes start from an existing
    // one. Each then opens a store of its own. Only the success of the writes is checked, not
    // which values end up in the file.
    SettingsStore::open(temp.path(), notes);
    constexpr int writes = 400;
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::vector<std::string> childNotes;
        SettingsStore store = SettingsStore::open(temp.path(), childNotes);
        int failed = 0;
        for (int i = 0; i < writes; ++i) failed += !store.set("ReklamAd", i);
        // The result crosses as a plain 0 or 1 because an exit status keeps just 8 bits: a count
        // of 256 failures would read as 0. _exit also skips the destructors and exit handlers
        // copied from the parent.
        _exit(failed == 0 ? 0 : 1);
    }
    SettingsStore store = SettingsStore::open(temp.path(), notes);
    int failed = 0;
    for (int i = 0; i < writes; ++i) failed += !store.set("Skor", i);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0) << store.writeError();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy's writes failed";
    EXPECT_TRUE(notes.empty());
}

TEST(SettingsStore, TemporaryFileOfAKilledCopyIsCleared) {
    pid_t gone = fork();
    ASSERT_NE(gone, -1);
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child keeps its process id as a zombie and would still look
    // alive.
    waitpid(gone, nullptr, 0);
    // Killed in the middle of a later write, or of the very first one.
    for (bool settingsExist : {true, false}) {
        SCOPED_TRACE(settingsExist);
        TempDir temp;
        if (settingsExist) writeFile(temp.path() / "settings", "blocktower-settings 1\nSkor 3\n");
        fs::path stale = temp.path() / ("settings.tmp-" + std::to_string(gone) + "-1");
        // The parent of the test process is still running and is a different process, so its id
        // marks a temporary file that must stay. The id is the number after "tmp-", and the stale
        // file differs in that alone.
        fs::path live = temp.path() / ("settings.tmp-" + std::to_string(getppid()) + "-1");
        writeFile(stale, "half a write");
        writeFile(live, "another copy's write in progress");
        std::vector<std::string> notes;
        EXPECT_EQ(SettingsStore::open(temp.path(), notes).get("Skor"), settingsExist ? std::optional<int>(3) : std::nullopt);
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(live));
    }
}

TEST(SettingsStore, UnreadableSettingsAreLeftUntouched) {
    TempDir temp;
    // A directory in place of the file makes reading fail for any user. Unlike damaged text it is
    // not set aside, and later writes must fail rather than replace it.
    fs::create_directory(temp.path() / "settings");
    writeFile(temp.path() / "settings" / "inside", "kept");
    std::vector<std::string> notes;
    SettingsStore store = SettingsStore::open(temp.path(), notes);

    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("cannot read"), std::string::npos) << notes[0];
    EXPECT_FALSE(store.set("Skor", 9));
    EXPECT_EQ(store.get("Skor"), 9);
    EXPECT_EQ(readFile(temp.path() / "settings" / "inside"), "kept");
}

// Puts the variable back as it was when the test ends, since the environment is shared by the
// whole process and other tests may read it.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : name_(name) {
        // The text is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A null pointer removes the variable, while "" leaves it set but empty; the cases below need
    // both.
    void set(const char* value) {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Just the pointer is held, so the name must outlive the object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set at first, which tells the destructor to remove it and
    // not to set it to "".
    std::optional<std::string> saved_;
};

TEST(SettingsStore, DefaultDirFollowsXdgThenHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path; unset, empty and relative all fall
    // back to .local/share under HOME. With neither variable the result is a relative path, so it
    // depends on the working directory.
    const Case cases[] = {
        {"/data", "/home/oyuncu", "/data/blocktower"},
        {nullptr, "/home/oyuncu", "/home/oyuncu/.local/share/blocktower"},
        {"", "/home/oyuncu", "/home/oyuncu/.local/share/blocktower"},
        {"relative/data", "/home/oyuncu", "/home/oyuncu/.local/share/blocktower"},
        {nullptr, nullptr, "blocktower"},
    };
    // Declared outside the loop, so the original values are saved before the first change and
    // restored once after the last case.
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

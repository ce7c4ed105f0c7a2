// The program's command line and the files it names, run as the player runs it.
#include "tests/io/program_run.h"

#include <gtest/gtest.h>

namespace bt::testing {
namespace {

namespace fs = std::filesystem;

// Only its text is used: the overwrite test copies it to game.conf, so a run there is refused for
// the clash of names and not for a configuration that fails to parse. The path starts at the
// source folder because each run works in a scratch folder of its own.
const std::string shippedConfig = std::string(BT_SOURCE_DIR) + "/config/blocktower.conf";

TEST(CommandLine, BadArgumentsAreNamedWithTheUsageAndStatus2) {
    struct Case {
        std::string args;
        std::string message;
    };
    // Numbers too big for a 32-bit int must be told as unknown scenes, not wrapped into range:
    // 2147483648 is one past the largest such int. "6x" must not be read as scene 6 with the rest
    // dropped.
    const Case cases[] = {
        {"--scene nowhere", "no scene \"nowhere\""},
        {"--scene 7", "no scene \"7\""},
        {"--scene 99999999999", "no scene \"99999999999\""},
        {"--scene 2147483648", "no scene \"2147483648\""},
        {"--scene 6x", "no scene \"6x\""},
        {"--dt 1e-300", "'--dt' needs a step in seconds from 0.001 to 0.1"},
        {"--dt 0.5", "'--dt' needs a step"},
        {"--antialias sometimes", "'--antialias' must be auto, on or off, not 'sometimes'"},
    };
    const fs::path dir = scratch("bad-arguments");
    for (const Case& c : cases) {
        // The arguments are pasted into a shell command, so "--scene 7" reaches the program as two
        // words. A case holding spaces or shell characters within one value would need its own
        // quotes.
        ProgramRun run = runProgram(dir, "--headless --frames 1 --data-dir data " + c.args);
        // Status 2 marks a run refused at the start; the output failure tests expect 1 when
        // writing fails during a run.
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.args << "\n" << run.errors;
        EXPECT_NE(run.errors.find("usage: blocktower"), std::string::npos) << c.args;
    }
}

TEST(CommandLine, ANamedFileMustBeAReadableRegularFile) {
    struct Case {
        std::string args;
        std::string message;
    };
    // /dev/null can be opened and read, so its refusal has to come from a check of the file type
    // and not from a failed open.
    const Case cases[] = {
        {"--config folder", "folder: cannot open (is a folder, not a file)"},
        {"--config absent.conf", "absent.conf: cannot open (No such file or directory)"},
        {"--config /dev/null", "/dev/null: cannot open (is not a regular file)"},
        {"--script folder", "cannot read the script \"folder\": is a folder, not a file"},
        {"--script absent.txt", "cannot read the script \"absent.txt\": No such file or directory"},
    };
    const fs::path dir = scratch("named-files");
    // The folder has to exist, or the cases naming it would get the message for a missing file
    // instead.
    fs::create_directories(dir / "folder");
    for (const Case& c : cases) {
        // Each case asks for a trace so that the check below can tell whether the named file was
        // examined before the trace was created.
        ProgramRun run = runProgram(dir, "--headless --frames 1 --data-dir data --trace trace.jsonl " + c.args);
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.args << "\n" << run.errors;
        EXPECT_FALSE(fs::exists(dir / "trace.jsonl")) << c.args << ": refused before anything is written";
    }
}

// A trace or screenshot named like a file the game reads would wipe it before it is read;
// one named like another output would replace it.
TEST(CommandLine, OutputsThatWouldOverwriteTheGamesFilesAreRefused) {
    struct Case {
        std::string args;
        std::string script;
        std::string message;
    };
    // Paths must be compared by the file they lead to, not by spelling: the second case goes
    // through "..", and the third through a symbolic link. The clash must also be seen when
    // neither file exists yet, as with same.out, and when the name comes from inside the script,
    // so the script has to be read before the trace is opened.
    const Case cases[] = {
        {"--trace data/settings", "", "the trace \"data/settings\" would overwrite the settings file"},
        {"--trace ./data/../data/settings", "", "would overwrite the settings file"},
        {"--trace linked", "", "would overwrite the settings file"},
        {"--trace data/settings.tmp", "", "would overwrite the settings file's temporary copy"},
        {"--trace data/settings.tmp-41-7", "", "would overwrite the settings file's temporary copy"},
        {"--trace game.conf --config game.conf", "", "would overwrite the configuration"},
        {"--trace script.txt --script script.txt", "at 1 quit\n", "would overwrite the script"},
        {"--screenshot ./game.conf --config game.conf", "", "the screenshot \"./game.conf\" would overwrite the configuration"},
        {"--script script.txt", "at 1 screenshot \"data/settings\"\n", "the screenshot \"data/settings\" would overwrite"},
        {"--trace data/settings.lock", "", "would overwrite the settings file's lock"},
        {"--trace same.out --screenshot same.out", "", "the screenshot \"same.out\" would overwrite the trace"},
        {"--trace t.jsonl --script script.txt", "at 1 screenshot \"./t.jsonl\"\n", "the screenshot \"./t.jsonl\" would overwrite the trace"},
        {"--trace old.jsonl --screenshot old.jsonl", "", "would overwrite the trace"},
        {"--screenshot shot.png --script script.txt", "at 1 screenshot \"shot.png\"\n", "would overwrite another screenshot"},
        {"--script script.txt", "at 1 screenshot \"a.png\"\nat 2 screenshot \"a.png\"\n", "would overwrite another screenshot"},
    };
    const std::string settings = "blocktower-settings 1\nSkor 120\n";
    const std::string config = fileText(shippedConfig);
    for (const Case& c : cases) {
        // The same folder name serves every case, and create_symlink throws when the link is
        // already there, so the loop relies on scratch giving back a folder without the last
        // case's files.
        const fs::path dir = scratch("outputs-over-inputs");
        writeText(dir / "data" / "settings", settings);
        writeText(dir / "game.conf", config);
        writeText(dir / "script.txt", c.script);
        // A relative link target is resolved from the link's own folder, so this leads to the
        // settings file in the case's folder.
        fs::create_symlink("data/settings", dir / "linked");
        // An older trace with known text shows whether the program emptied the file before it
        // noticed the clash.
        writeText(dir / "old.jsonl", "{\"t\":0.000,\"frame\":0,\"ev\":\"scene\"}\n");
        ProgramRun run = runProgram(dir, "--headless --frames 1 --data-dir data " + c.args);
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.args << "\n" << run.errors;
        EXPECT_EQ(fileText(dir / "data" / "settings"), settings) << c.args;
        EXPECT_EQ(fileText(dir / "game.conf"), config) << c.args;
        EXPECT_EQ(fileText(dir / "script.txt"), c.script) << c.args;
        EXPECT_FALSE(fs::exists(dir / "same.out") || fs::exists(dir / "t.jsonl") || fs::exists(dir / "shot.png"))
            << c.args << ": refused before anything is written";
        EXPECT_EQ(fileText(dir / "old.jsonl"), "{\"t\":0.000,\"frame\":0,\"ev\":\"scene\"}\n") << c.args;
    }
}

// A window run given a step plays the same frames however busy the machine is, so its
// pictures can be compared from run to run.
TEST(CommandLine, AWindowGivenAStepPlaysTheSameFramesEveryRun) {
    // With a step of a 60th of a second the picture falls at frame 90 (1.5 x 60) and the quit at
    // frame 96 (1.6 x 60), which the trace check below looks for.
    const std::string script = "at 0.3 press widget \"OyunaBasla\"\nat 0.35 release widget \"OyunaBasla\"\n"
                               "at 1.5 screenshot \"shot.png\"\nat 1.6 quit\n";
    std::string traces[2], shots[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path dir = scratch("stepped-window-" + std::to_string(i));
        writeText(dir / "script.txt", script);
        // The fixed step and seed take the clock and chance out of the comparison. Leak detection
        // is off so that a sanitizer build does not turn a leak report into a failed status.
        ProgramRun run = runProgram(dir, "--dt 0.016666666666666666 --seed 1 --data-dir data --script script.txt --trace trace.jsonl",
                                    BT_BINARY, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
        // A run that fell back to headless has no picture to compare, so the whole test is
        // skipped.
        if (run.errors.find("no window") != std::string::npos) GTEST_SKIP() << "no offscreen window on this machine";
        ASSERT_EQ(run.status, 0) << run.errors;
        traces[i] = fileText(dir / "trace.jsonl");
        shots[i] = fileText(dir / "shot.png");
    }
    EXPECT_NE(traces[0].find("\"frame\":96,"), std::string::npos) << "a 60th of a second a frame";
    EXPECT_EQ(traces[0], traces[1]);
    // A missing file reads as empty text, so without this two missing pictures would count as
    // equal.
    EXPECT_FALSE(shots[0].empty());
    // A plain comparison keeps a failure from printing both PNG files as text.
    EXPECT_TRUE(shots[0] == shots[1]) << "the two pictures differ";
}

// Without a display the run says so once and plays on headless, where a screenshot is
// skipped with a message; without a sound device it plays on, muted, in its window.
TEST(CommandLine, WithoutADisplayOrASoundDeviceTheGamePlaysOn) {
    struct Case {
        const char* name;
        const char* drivers;
        const char* told;
        bool pictured;
    };
    // The expected messages start at the semicolon, so the reason given before it may vary with
    // the machine.
    const Case cases[] = {
        {"no-display", "SDL_VIDEODRIVER=no-such-display SDL_AUDIODRIVER=dummy", "; running headless\n", false},
        {"no-sound-device", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-device", "; the game goes on muted\n", true},
    };
    for (const Case& c : cases) {
        const fs::path dir = scratch(std::string("fallback-") + c.name);
        ProgramRun run = runProgram(dir, "--frames 30 --seed 1 --data-dir data --trace trace.jsonl --screenshot shot.png",
                                    BT_BINARY, std::string(c.drivers) + " ASAN_OPTIONS=detect_leaks=0");
        // Only this case is passed over, which keeps the results of the other one. The case
        // without a display is never skipped, since losing the window is what it tests.
        if (c.pictured && run.errors.find("no window") != std::string::npos) continue;  // no offscreen window here
        EXPECT_EQ(occurrences(run.errors, c.told), 1) << c.name << ": " << run.errors;
        const std::string trace = fileText(dir / "trace.jsonl");
        EXPECT_EQ(fs::exists(dir / "shot.png"), c.pictured) << c.name;
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.errors;
        if (!c.pictured) {
            // The trace is JSON, so the quotes round the file name carry a backslash in the file
            // itself. Frame 30 matches --frames 30: the run went its full length without a window.
            EXPECT_NE(trace.find("\"frame\":30,\"ev\":\"log\",\"line\":\"screenshot \\\"shot.png\\\" skipped: there is no window"),
                      std::string::npos)
                << "played to its last frame: " << trace;
        }
    }
}

// A moved or installed program finds its configuration from its own folder, and plays with
// the built-in one, saying so once, when there is none.
TEST(CommandLine, ConfigurationIsFoundBesideOrAboveTheProgram) {
    const std::string banner = "\"unit\":\"";
    struct Case {
        std::string file;  // where a configuration is placed, relative to the install root; "" for none
        std::string unit;  // the menu banner's unit the run shows
        int messages;      // "no configuration file" lines
    };
    // Each file carries a different unit, so the banner in the trace shows which configuration was
    // read. The first case places no file and expects the built-in unit.
    const Case cases[] = {
        {"", "studio-demo-account/0000000001", 1},
        {"share/blocktower/blocktower.conf", "installed-account/0000000009", 0},
        {"bin/config/blocktower.conf", "beside-account/0000000008", 0},
    };
    for (const Case& c : cases) {
        const fs::path root = scratch("moved-program");
        fs::create_directories(root / "bin");
        // The program is copied because the search starts from its own folder; here that folder
        // holds just what the case puts there.
        fs::copy_file(BT_BINARY, root / "bin" / "blocktower");
        // One key is enough: the run must still end with status 0 when the file sets nothing else.
        if (!c.file.empty()) writeText(root / c.file, "ad.unit.menu_banner = " + c.unit + "\n");
        ProgramRun run = runProgram(root, "--headless --frames 2 --data-dir data --trace trace.jsonl",
                                    (root / "bin" / "blocktower").string());
        EXPECT_EQ(run.status, 0) << c.file << "\n" << run.errors;
        EXPECT_EQ(occurrences(run.errors, "no configuration file"), c.messages) << c.file << "\n" << run.errors;
        // The closing quote makes the whole unit match, not just its beginning.
        EXPECT_NE(fileText(root / "trace.jsonl").find(banner + c.unit + "\""), std::string::npos) << c.file;
    }
}

}  // namespace
}  // namespace bt::testing

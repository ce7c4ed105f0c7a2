// Output that cannot be written, and a game stopped from outside: told once, a failed
// status, and what was written still reads line by line.
#include "tests/io/program_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bt::testing {
namespace {

namespace fs = std::filesystem;

// Every line of a trace file is one whole JSON object.
void expectWholeLines(const std::string& text, const std::string& what) {
    EXPECT_TRUE(text.empty() || text.ends_with("}\n")) << what << " ends mid-line";
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        ASSERT_TRUE(line.starts_with("{\"t\":") && line.ends_with("}")) << what << ": " << line;
}

TEST(OutputFailure, ATraceTheDiskRefusesIsToldOnceAndFailsTheRun) {
    struct Case {
        std::string trace;
        std::string prefix;  // a file size limit stands in for a disk that fills up mid-run
        std::string reason;
    };
    const Case cases[] = {
        {"/dev/full", "", "No space left on device"},
        {"trace.jsonl", "ulimit -f 64;", "File too large"},
    };
    // Some hundreds of kilobytes of trace and nothing on stderr: dumps of a menu object.
    std::string script;
    for (int i = 0; i < 4000; ++i) script += "at " + std::to_string(i * 0.01) + " dump object \"Logo\"\n";
    for (const Case& c : cases) {
        const fs::path dir = scratch("trace-refused");
        writeText(dir / "script.txt", script);
        ProgramRun run = runProgram(dir, "--headless --seconds 41 --data-dir data --script script.txt --trace " + c.trace,
                                    BT_BINARY, c.prefix);
        EXPECT_EQ(run.status, 1) << c.trace;
        EXPECT_EQ(occurrences(run.errors, "cannot write the trace"), 1) << c.trace;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << c.trace;
        if (c.trace != "/dev/full") {
            std::string text = fileText(dir / c.trace);
            EXPECT_GT(text.size(), 0u);
            expectWholeLines(text, c.trace);
        }
    }
}

// With no room for a single byte ("ulimit -f 0") the settings and the trace are refused
// as a full disk refuses them; the messages reach a pipe, which has no size limit.
TEST(OutputFailure, NoRoomForAnyByteIsToldAndLeavesNoPartOfAFile) {
    const fs::path dir = scratch("no-room");
    const std::string cmd = "cd " + dir.string() + " && { ulimit -f 0; timeout 60 " + BT_BINARY +
                            " --headless --seconds 2 --data-dir data --trace trace.jsonl >/dev/null;"
                            " echo \"status $?\" >&2; } 2>&1 | cat >stderr.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string errors = fileText(dir / "stderr.txt");
    EXPECT_TRUE(errors.ends_with("status 1\n")) << errors;
    EXPECT_EQ(occurrences(errors, "cannot write the trace trace.jsonl: File too large"), 1) << errors;
    EXPECT_EQ(occurrences(errors, "could not write \"Dil\" to disk (cannot write"), 1) << errors;
    EXPECT_EQ(fileText(dir / "trace.jsonl"), "");
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.tmp")) << entry.path();
}

TEST(OutputFailure, ATraceIntoAPipeWhoseReaderHasGoneIsToldAndFailsTheRun) {
    const fs::path dir = scratch("reader-gone");
    std::string script;
    for (int i = 0; i < 4000; ++i) script += "at " + std::to_string(i * 0.01) + " dump object \"Logo\"\n";
    writeText(dir / "script.txt", script);
    const std::string cmd = "cd " + dir.string() + " && { timeout 60 " + BT_BINARY +
                            " --headless --seconds 41 --data-dir data --script script.txt --trace /dev/stdout"
                            " 2>stderr.txt; echo $? >status.txt; } | head -c 100 >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string errors = fileText(dir / "stderr.txt");
    EXPECT_EQ(fileText(dir / "status.txt"), "1\n") << errors;
    EXPECT_EQ(occurrences(errors, "cannot write the trace /dev/stdout: Broken pipe"), 1) << errors;
}

TEST(OutputFailure, AScreenshotThatCannotBeSavedFailsTheRun) {
    const fs::path dir = scratch("screenshot-refused");
    ProgramRun run = runProgram(dir, "--frames 3 --data-dir data --screenshot missing/shot.png", BT_BINARY,
                                "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("could not write the screenshot \"missing/shot.png\": No such file or directory"),
              std::string::npos)
        << run.errors;
}

// The program started as a player or a shell would start it, with the stop signals at
// their defaults; returns its process id.
pid_t start(const fs::path& dir, const std::vector<std::string>& args, bool window) {
    pid_t child = fork();
    if (child != 0) return child;
    if (::chdir(dir.c_str()) != 0) _exit(127);
    int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
    if (window) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::vector<char*> argv{const_cast<char*>(BT_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(BT_BINARY, argv.data());
    _exit(127);
}

TEST(OutputFailure, AStopSignalEndsTheFrameKeepsTheTraceAndExitsAsTheSignalSays) {
    struct Case {
        int signal;
        bool window;
    };
    const Case cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const Case& c : cases) {
        const fs::path dir = scratch("stopped-" + std::to_string(c.signal) + (c.window ? "-window" : ""));
        std::vector<std::string> args = {"--autoplay", "--seconds", "100000", "--data-dir", "data", "--trace", "trace.jsonl"};
        if (!c.window) args.insert(args.begin(), "--headless");
        pid_t child = start(dir, args, c.window);
        ASSERT_GT(child, 0);
        // Long enough for the scene to be loaded and a good deal played, too short to fill the buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(child, c.signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string what = std::string(strsignal(c.signal)) + (c.window ? " in a window" : "");
        ASSERT_TRUE(WIFSIGNALED(status)) << what << ": exited with " << WEXITSTATUS(status) << "\n"
                                        << fileText(dir / "stderr.txt");
        EXPECT_EQ(WTERMSIG(status), c.signal) << what;
        std::string text = fileText(dir / "trace.jsonl");
        EXPECT_NE(text.find("\"ev\":\"scene\""), std::string::npos) << what << ": the buffered trace was lost";
        expectWholeLines(text, what);
    }
}

}  // namespace
}  // namespace bt::testing

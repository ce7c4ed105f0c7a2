#pragma once
// A program run as a child of the benchmark, timed by the wall clock, with the peak
// memory and the CPU time the system counted for it.
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace bt::bench {

struct ChildRun {
    bool ok = false;  // it ran and exited with status 0
    double wallSeconds = 0;
    long peakKilobytes = 0;
    double cpuSeconds = 0;  // user and system time of the child, all its threads
};

// Where the child's error output goes: to the benchmark's own, or nowhere.
enum class ChildErrors { Shown, Discarded };

// The game program the benchmarks run: the one built beside them, or BT_BENCH_GAME's, so
// that an older build can be timed beside the new one in one session.
inline std::string gameProgram() {
    const char* other = std::getenv("BT_BENCH_GAME");
    return other && *other ? other : BT_BINARY;
}

// Runs args[0] (a path) with args and waits for it.
inline ChildRun runChild(std::vector<std::string> args, ChildErrors errors = ChildErrors::Shown) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (errors == ChildErrors::Discarded) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace bt::bench

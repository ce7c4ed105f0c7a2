// Long runs of every mode, played by the autoplay bot in this process: 30 simulated
// minutes each, with the resident memory (VmRSS) after the scene is built, after the first
// minute, at the middle and at the end, and the peak (VmHWM). "growth_kb" is end minus
// first minute: it should stay within 1 MB. The heap_* figures are what the heap holds at
// the same marks, which tells a leak from pages the allocator keeps. Beside them,
// thousands of menu-to-match round trips, whose memory per trip should be nil
// ("heap_bytes_per_trip" counts what the heap holds, free of the allocator's page keeping
// that moves the resident figure).
//
// The bomb match is entered from its menu with the longest length, and a cycle returns to
// the menu with the back key once the match is over, so the soak also crosses scenes.
#include "bench/support/game_engine.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

using bt::engine::Engine;
using bt::engine::InputEvent;

constexpr double step = 1.0 / 60;
constexpr double soakSeconds = 30 * 60;

long statusKilobytes(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(field)) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

void send(Engine& e, InputEvent::Type type, const std::string& name, float value = 0) {
    e.input().push({type, 0, 0, 0, name, value});
}

void run(Engine& e, double seconds) {
    for (double t = 0; t < seconds; t += step) e.runFrame(step);
}

// A 4-minute bomb match from the menu, then back to the menu: 250 s a cycle.
void bombCycle(Engine& e) {
    send(e, InputEvent::Type::Scrollbar, "OyunSureScrollBar", 1);
    run(e, 0.1);
    send(e, InputEvent::Type::PressWidget, "OyunaBasla");
    run(e, 0.05);
    send(e, InputEvent::Type::ReleaseWidget, "OyunaBasla");
    run(e, 248);
    send(e, InputEvent::Type::KeyDown, "escape");
    run(e, 0.05);
    send(e, InputEvent::Type::KeyUp, "escape");
    run(e, 1.8);
}

void soak(benchmark::State& state, const char* scene, bool bombCycles) {
    for (auto _ : state) {
        auto engine = bt::bench::gameEngine(true);
        engine->loadNow(engine->scenes().index(scene));
        state.counters["rss_start_kb"] = static_cast<double>(statusKilobytes("VmRSS:"));
        const char* marks[] = {"rss_1min_kb", "rss_15min_kb", "rss_30min_kb"};
        const char* heapMarks[] = {"heap_1min_kb", "heap_15min_kb", "heap_30min_kb"};
        const double at[] = {60, soakSeconds / 2, soakSeconds};
        int next = 0;
        while (next < 3) {
            if (bombCycles) bombCycle(*engine);
            else run(*engine, 10);
            while (next < 3 && engine->clock() >= at[next]) {
                state.counters[heapMarks[next]] = static_cast<double>(mallinfo2().uordblks) / 1024;
                state.counters[marks[next++]] = static_cast<double>(statusKilobytes("VmRSS:"));
            }
        }
        state.counters["growth_kb"] = state.counters["rss_30min_kb"] - state.counters["rss_1min_kb"];
        state.counters["heap_growth_kb"] = state.counters["heap_30min_kb"] - state.counters["heap_1min_kb"];
        state.counters["hwm_kb"] = static_cast<double>(statusKilobytes("VmHWM:"));
        state.counters["sim_s"] = engine->clock();
        state.counters["scene_loads"] = engine->scenes().serial();
    }
}

void BM_SoakBomb(benchmark::State& state) { soak(state, "anamenu", true); }
void BM_SoakClassic(benchmark::State& state) { soak(state, "2kisioyunekrani", false); }
// Until free play has a bot of its own the tower just stands for the half hour.
void BM_SoakFreePlay(benchmark::State& state) { soak(state, "freeoyunekrani", false); }
BENCHMARK(BM_SoakBomb)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SoakClassic)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SoakFreePlay)->Iterations(1)->Unit(benchmark::kSecond);

// The bomb menu and the bomb match built in turn, each with its banner or interstitial.
void BM_SceneRoundTrips(benchmark::State& state) {
    const int trips = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto engine = bt::bench::gameEngine();
        int menu = engine->scenes().index("anamenu"), match = engine->scenes().index("bombaoyunu");
        auto trip = [&] {
            engine->loadNow(menu);
            engine->runFrame(step);
            engine->loadNow(match);
            engine->runFrame(step);
        };
        for (int i = 0; i < 500; ++i) trip();  // the allocator settles
        long before = statusKilobytes("VmRSS:");
        std::size_t heapBefore = mallinfo2().uordblks;
        for (int i = 0; i < trips; ++i) trip();
        long after = statusKilobytes("VmRSS:");
        std::size_t heapAfter = mallinfo2().uordblks;
        state.counters["heap_bytes_per_trip"] = (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / trips;
        state.counters["rss_before_kb"] = static_cast<double>(before);
        state.counters["rss_after_kb"] = static_cast<double>(after);
        state.counters["rss_bytes_per_trip"] = 1024.0 * static_cast<double>(after - before) / trips;
    }
}
BENCHMARK(BM_SceneRoundTrips)->Arg(11000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// One settings write as the game makes it when a match ends (the file read, changed and
// written whole, synced and renamed over the old one), and one read as the menu makes it.
#include "engine/core/io/settings_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs use on settings holding what a played game holds, in a folder of its own.
template <typename Use>
void withSettings(benchmark::State& state, const Use& use) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bt-bench-settings-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        auto store = bt::engine::SettingsStore::open(dir, [](const std::string&) {});
        for (const char* key : {"Dil", "dilsayisi", "Reklam", "ReklamAd"}) store.set(key, 1);
        store.set("Skor", 1057);
        use(store);
    }
    std::filesystem::remove_all(dir);
}

void BM_SettingsWrite(benchmark::State& state) {
    withSettings(state, [&](bt::engine::SettingsStore& store) {
        int total = 0;
        for (auto _ : state)
            if (!store.set("Skor", ++total)) state.SkipWithError(store.writeError().c_str());
    });
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

void BM_SettingsRead(benchmark::State& state) {
    withSettings(state, [&](bt::engine::SettingsStore& store) {
        for (auto _ : state) benchmark::DoNotOptimize(store.get("Skor"));
    });
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

}  // namespace

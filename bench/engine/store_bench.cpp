// Durable writes and cached reads of the settings store, on a file in a fresh temporary folder.
#include "platform/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

// Makes "key0", "key1" and so on up to count - 1. The benchmarks call it before their loops, so
// building the names is not timed.
std::vector<std::string> keys(int count) {
    std::vector<std::string> result;
    for (int i = 0; i < count; ++i) result.push_back("key" + std::to_string(i));
    return result;
}

void BM_SetInt(benchmark::State& state) {
    TempFolder folder;
    // The store is declared after the folder, so it is destroyed first, while the folder object
    // still exists.
    bp::SettingsStore store(folder / "settings.db");
    const auto names = keys(64);
    int i = 0;
    for (auto _ : state) {
        // The 64 names are used in turn while i keeps growing, so each write changes what is
        // stored: key0 gets 0, then 64, then 128.
        store.setInt(names[i % names.size()], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time is measured because waiting for the disk uses little CPU time.
BENCHMARK(BM_SetInt)->UseRealTime();

void BM_SetFloat(benchmark::State& state) {
    TempFolder folder;
    bp::SettingsStore store(folder / "settings.db");
    const auto names = keys(64);
    int i = 0;
    for (auto _ : state) {
        // Halves are exact in a float, so the value changes on each return to a key: key1 goes
        // from 0.5 to 32.5.
        store.setFloat(names[i % names.size()], static_cast<float>(i) * 0.5f);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetFloat)->UseRealTime();

void BM_SetString(benchmark::State& state) {
    TempFolder folder;
    bp::SettingsStore store(folder / "settings.db");
    const auto names = keys(64);
    int i = 0;
    for (auto _ : state) {
        // A value that differs from the stored one: SQLite skips rewriting an identical row.
        store.setString(names[i % names.size()], "2026-01-01 12:00:" + std::to_string(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString)->UseRealTime();

// Reads among a store the size of the game's, about thirty keys.
void BM_GetInt(benchmark::State& state) {
    TempFolder folder;
    bp::SettingsStore store(folder / "settings.db");
    const auto names = keys(32);
    // All 32 keys are filled before the timing, so each timed read finds its key.
    for (int i = 0; i < 32; ++i) store.setInt(names[i], i);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(names[i % names.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    TempFolder folder;
    bp::SettingsStore store(folder / "settings.db");
    const auto names = keys(32);
    // Each kana takes three bytes in UTF-8, so the values are 10 or 11 bytes long.
    for (int i = 0; i < 32; ++i) store.setString(names[i], "こけし" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getString(names[i % names.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString);

void BM_HasKeyAbsent(benchmark::State& state) {
    TempFolder folder;
    bp::SettingsStore store(folder / "settings.db");
    // Nothing is written to this store, so each lookup takes the path of a missing key.
    for (auto _ : state) benchmark::DoNotOptimize(store.hasKey("Init"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HasKeyAbsent);

}  // namespace

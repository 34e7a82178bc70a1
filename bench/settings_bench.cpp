// Cost of one settings-store save: a store of 50 keys like the game's (reel positions, volumes,
// statistics, the gamble history, a message), written atomically and durably. Set TMPDIR to
// measure another disc.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/settings/settings_store.h"

namespace {

std::filesystem::path bench_folder() {
  auto dir = std::filesystem::temp_directory_path() /
             ("bv-bench-settings-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  return dir;
}

void fill_like_the_game(bv::SettingsStore& store) {
  for (int i = 0; i < 40; ++i) store.set_int("Setting" + std::to_string(i), i * 1000);
  for (int i = 0; i < 9; ++i) store.set_int("History" + std::to_string(i), i % 4);
  store.set_string("message", "Welcome to Brightvault! The pots are growing - good luck.");
}

void BM_SettingsSave(benchmark::State& state) {
  auto dir = bench_folder();
  {
    bv::SettingsStore store(dir / "settings.json");
    store.set_deferred_saves(true);
    fill_like_the_game(store);
    int32_t n = 0;
    for (auto _ : state) {
      store.set_int("Curpos0", ++n);
      if (!store.save()) state.SkipWithError("save failed");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

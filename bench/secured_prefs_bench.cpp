// Cost of one SecuredPlayerPrefs::Save with the 500 entries the high-score tables and meters
// give the store: sign, serialise, encrypt, one durable write and five backup writes; with the
// argument 10, also the recall of ten finished games that every save carries once they are played.
// The store folder is BV_BENCH_DIR if set, else a fresh folder under the system temp folder;
// both should be on the disc the game will use, since the durable write dominates.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/log.h"
#include "engine/platform/files.h"
#include "src/persist/secured_player_prefs.h"
#include "src/persist/store_defaults.h"
#include "src/persist/store_files.h"
#include "src/record/game_history.h"
#include "src/rules/base_data.h"

namespace {

using bv::persist::SecuredPlayerPrefs;

std::filesystem::path bench_folder() {
  const char* chosen = std::getenv("BV_BENCH_DIR");
  const std::filesystem::path base = chosen ? chosen : std::filesystem::temp_directory_path();
  return base / ("bv-prefs-bench-" + std::to_string(::getpid()));
}

constexpr int kEntries = 500;

// 400 high-score entries, 20 meters and bookkeeping entries, 8 pot entries, and spares up to 500.
void fill_store() {
  for (int i = 0; i < 100; ++i) {
    const std::string n = std::to_string(i);
    SecuredPlayerPrefs::SetInt(n + "LScore", 100000 - i * 731);
    SecuredPlayerPrefs::SetString(n + "LScoreName", "- Empty -");
    SecuredPlayerPrefs::SetInt(n + "GScore", 900000 - i * 4177);
    SecuredPlayerPrefs::SetString(n + "GScoreName", "Player " + n);
  }
  for (const char* key :
       {"Credit", "Bank", "Win", "FreeGames", "GCMultiplier", "CurrentPoints", "NextFeature",
        "CurrentScore", "CurrentScore2", "PrevHighest", "Highest", "SaveScore", "FirstRun", "Day",
        "FreeCredit", "FirstAdvert", "FreeAdvertCredits", "VTP"}) {
    SecuredPlayerPrefs::SetInt(key, 1234);
  }
  SecuredPlayerPrefs::SetString("SaveName", "Ann");
  SecuredPlayerPrefs::SetString("OSVER", "Linux 6.1.0 x86_64");
  for (int pot = 0; pot < 4; ++pot) {
    SecuredPlayerPrefs::SetInt("MaxDisplayValue" + std::to_string(pot), 250000);
    SecuredPlayerPrefs::SetInt("CurrentDisplayValue" + std::to_string(pot), 120000);
  }
  for (int i = 0; i < kEntries - (400 + 20 + 8); ++i) {
    SecuredPlayerPrefs::SetInt("Spare" + std::to_string(i), i);
  }
}

// `games` recalled games as the end of each game leaves them, each with a top game and a feature.
void fill_history(int games) {
  using namespace bv::game;
  std::string text = "[";
  for (int i = 0; i < games; ++i) {
    GameRecord r;
    r.game = i + 1;
    r.phase = FlowState::TMNATE;
    r.stake = 25;
    r.stops = {11, 22, 33, 4, 15, 26};
    r.bet = 1;
    r.lines_mask = BaseData::LINE2TO20;
    r.sixth_reel = true;
    r.steps = {{"top_game", {3, 117, -1, 0}}, {"feature", {1}}, {"feature_win", {120}}};
    r.started = 1800000000 + i * 10;
    r.before = {100000, 2500, 0, 12, 40};
    const GameMeters after{99975, 2645, 145, 11, 41};
    text +=
        (i > 0 ? "," : "") + GameHistory::to_text(GameHistory::Recalled(r, after, r.started + 9));
  }
  SecuredPlayerPrefs::SetString(GameHistory::kKey, text + "]");
}

void BM_SecuredPrefsSave500(benchmark::State& state) {
  bv::Log::set_min_level(bv::LogLevel::Error);
  const std::filesystem::path folder = bench_folder();
  std::filesystem::create_directories(folder);
  SecuredPlayerPrefs::Reset();
  SecuredPlayerPrefs::Configure(folder, "bench-device-id");
  SecuredPlayerPrefs::SetSecretKey(bv::persist::kDefaultStoreSecret);
  fill_store();
  fill_history(static_cast<int>(state.range(0)));
  int32_t credit = 0;
  for (auto _ : state) {
    SecuredPlayerPrefs::SetInt("Credit", ++credit);
    SecuredPlayerPrefs::Save();
  }
  const auto file_bytes = bv::files::read_all(bv::persist::store_file(folder, 0))->size();
  state.counters["file_bytes"] = static_cast<double>(file_bytes);
  state.counters["bytes_per_save"] =
      static_cast<double>(file_bytes * (1 + bv::persist::kStoreBackups));
  SecuredPlayerPrefs::Reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SecuredPrefsSave500)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#include "src/sim/sim.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/random/random.h"
#include "engine/settings/settings_store.h"
#include "engine/widgets/image.h"
#include "src/basegame/base_game.h"
#include "src/basegame/statistics.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/plain_copy.h"
#include "src/cabinet/total_bet.h"
#include "src/core/developer_switches.h"
#include "src/core/first.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/record/store_change.h"
#include "src/rules/base_data.h"
#include "src/scenes/game_scene.h"

namespace bv::game {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxFramesPerGame = 100000;  // a stuck cycle ends the run rather than hanging
// A job writes its figures into its stores at most this often (seconds of wall time), so a
// killed run keeps them without a save per batch.
constexpr double kWriteEvery = 1.0;

// The game on the scratch folder, in fast auto-play, with the asked stake; nothing is drawn or
// heard, and meters and statistics stay in memory until written.
void set_up(const SimOptions& o, const fs::path& folder, std::optional<uint64_t> seed) {
  Platform::get().set_data_dir(folder);
  SettingsStore::bind(folder / SettingsStore::kFileName);
  SettingsStore::get().set_deferred_saves(true);
  SettingsStore::get().set_int("LinesIdx", o.lines);
  SettingsStore::get().set_int("BetIdx", o.bet);
  persist::SecuredPlayerPrefs::Configure(Platform::get().private_dir(), "sim");
  First::SetKey();
  persist::SecuredPlayerPrefs::SetInt("FirstRun", 1);  // no welcome gift
  persist::SecuredPlayerPrefs::Save();
  StoreChange::DeferSaves = true;
  DeveloperSwitches::InFastAuto = true;
  GameSettings::math_variant = o.variant;
  DeveloperSwitches::InPrint = !o.print_file.empty();
  if (seed) Random::seed(*seed);
  Atlases::set_pixels_wanted(false);
  Mixer::set_heard(false);
  World::set_drawn(false);
  World::register_scene(kGameSceneName, build_game_scene);
  change_scene(kGameSceneName, SceneLoad::at_once);
  World::step_fixed();  // builds the scene
  World::step_fixed();  // starts it
}

// The totals are int32 as the game keeps them: refuse a run that would overflow them.
bool fits(int64_t games) {
  return games * TotalBet::ValueGet() <= std::numeric_limits<int32_t>::max();
}
// A run that stops at a precision alone: as many games as leave room for a return of 200 %.
int64_t most_games() {
  return std::numeric_limits<int32_t>::max() / (2 * std::max(1, TotalBet::ValueGet()));
}

}  // namespace

SimGame::SimGame(const SimOptions& options, std::optional<uint64_t> seed) {
  std::string pattern = (fs::temp_directory_path() / "brightvault-sim-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    error_ = "cannot make a temporary folder";
    return;
  }
  folder_ = pattern;
  set_up(options, folder_, seed);
  game_ = BaseGame::instance;
  if (!game_) error_ = "the game scene did not start";
}

SimGame::~SimGame() {
  if (folder_.empty()) return;
  Quit();
  StaticState::reset_all();
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void SimGame::Quit() {
  if (std::exchange(quit_, true)) return;
  World::application_quit();
  WriteFigures();
}

void SimGame::Step() {
  World::step_fixed();
}

void SimGame::WriteFigures() {
  StoreChange::WriteHeld();
  GameInProgress::Flush();
  flush_plain_copies();
  if (game_) store_statistics(*game_);
  persist::SecuredPlayerPrefs::Save();
  SettingsStore::get().save_if_dirty();
}

fs::path SimGame::StatisticsFile() const {
  return folder_ / "data.txt";
}

uint64_t job_seed(uint64_t seed, int job) {
  if (job == 0) return seed;
  // splitmix64 of the seed and the job: streams far apart for neighbouring jobs and seeds.
  uint64_t z = seed + static_cast<uint64_t>(job) * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

nlohmann::ordered_json simulate_job(const SimOptions& o, std::optional<int64_t> asked,
                                    std::optional<uint64_t> seed, const SimBatch& batch,
                                    SimTally& figures) {
  nlohmann::ordered_json line;
  figures = SimTally{};
  {
    SimGame sim(o, seed);
    BaseGame* game = sim.game();
    if (!game) return {{"error", sim.error()}};
    const int64_t games = asked.value_or(most_games());
    if (!fits(games)) return {{"error", "too many games for the game's totals at this stake"}};
    using Clock = std::chrono::steady_clock;
    auto next_write = Clock::now() + std::chrono::duration<double>(kWriteEvery);
    int64_t frames_left = kMaxFramesPerGame;
    int64_t last_games = 0;
    int64_t next_batch = kSimBatchGames;
    const auto report = [&] {
      SimTally now = SimTally::Read(*game);
      now.AddBatch(figures);
      figures = now;
      return batch(figures);
    };
    // A game has ended when its TMNATE has handed the flow back to ZCAINIT.
    bool going = true;
    while (going && !(game->auto_gamenum >= games && Gen::Flow == FlowState::ZCAINIT)) {
      sim.Step();
      if (game->auto_gamenum != last_games) {
        last_games = game->auto_gamenum;
        frames_left = kMaxFramesPerGame;
      } else if (--frames_left == 0) {
        break;
      }
      if (last_games >= next_batch && last_games < games && Gen::Flow == FlowState::ZCAINIT) {
        next_batch += kSimBatchGames;
        going = report();
        if (Clock::now() >= next_write) {
          sim.WriteFigures();
          next_write = Clock::now() + std::chrono::duration<double>(kWriteEvery);
        }
      }
    }
    if (frames_left == 0) {
      line["error"] = "the game cycle stopped moving";
      figures.stuck = true;
    }
    if (going && (figures.games != game->auto_gamenum || figures.batches == 0)) report();
    if (!o.print_file.empty()) {
      sim.Quit();
      std::error_code ec;
      fs::copy_file(sim.StatisticsFile(), o.print_file, fs::copy_options::overwrite_existing, ec);
      if (ec) line["error"] = "cannot write " + o.print_file + ": " + ec.message();
    }
  }
  return line;
}

}  // namespace bv::game

#include "src/sim/sim.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/random/random.h"
#include "engine/settings/settings_store.h"
#include "engine/widgets/image.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/meter.h"
#include "src/cabinet/plain_copy.h"
#include "src/cabinet/total_bet.h"
#include "src/core/developer_switches.h"
#include "src/core/feature_statistics.h"
#include "src/core/first.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/core/scene_names.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"
#include "src/scenes/game_scene.h"

namespace bv::game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kProgressEvery = 0.25;    // seconds of wall time between progress lines
constexpr int kMaxFramesPerGame = 100000;  // a stuck cycle ends the run rather than hanging

// A fresh folder for the run's stores, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "brightvault-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The game on the scratch folder, in fast auto-play, with the asked stake.
void set_up(const SimOptions& o, const fs::path& folder) {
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
  if (o.seed) Random::seed(*o.seed);
  Atlases::set_pixels_wanted(false);  // nothing is drawn
  World::register_scene(kGameSceneName, build_game_scene);
  change_scene(kGameSceneName, SceneLoad::at_once);
  World::step_fixed();  // builds the scene
  World::step_fixed();  // starts it
}

void tear_down() {
  World::application_quit();  // closes the statistics file
  GameInProgress::Flush();
  flush_plain_copies();
  persist::SecuredPlayerPrefs::Save();
  SettingsStore::get().save_if_dirty();
  StaticState::reset_all();
}

double percent(int64_t won, int64_t staked) {
  return staked > 0 ? std::round(static_cast<double>(won) * 10000.0 / staked) / 100.0 : 0.0;
}

void show_progress(int64_t games, double seconds, const BaseGame& game) {
  std::cerr << "\r" << games << " games, " << static_cast<int64_t>(games / seconds)
            << " games/s, return " << percent(game.auto_won, game.auto_vtp) << "%   " << std::flush;
}

// Each feature's plays and total win (in units of the bet per line) by trigger length 3, 4, 5.
nlohmann::ordered_json feature_counters() {
  using FS = FeatureStatistics;
  const auto one = [](const FS::ByLength& plays, const FS::ByLength& won) {
    return nlohmann::ordered_json{{"plays", plays}, {"won", won}};
  };
  return {{"selects", FS::auto_features},
          {"pickawin", one(FS::auto_PickaWinH, FS::auto_PickaWinW)},
          {"jewel_train", one(FS::auto_JewelTrainH, FS::auto_JewelTrainW)},
          {"knockouts", one(FS::auto_KnockoutH, FS::auto_KnockoutW)}};
}

nlohmann::ordered_json results(const BaseGame& game, double seconds) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const auto& row : BaseData::Wintable) rows.push_back(row.Count);
  return {{"math_variant", MathVariants::InForce().name},
          {"games", game.auto_gamenum},
          {"vtp", game.auto_vtp},
          {"won", game.auto_won},
          {"pc", percent(game.auto_won, game.auto_vtp)},
          {"free_games", game.auto_freegames},
          {"top_games", BaseGame::auto_TopGames},
          {"free_games_won", TopGame::auto_TopGameFreeGames},
          {"row_counts", rows},
          {"features", feature_counters()},
          {"seconds", std::round(seconds * 1000.0) / 1000.0},
          {"games_per_second", seconds > 0 ? std::round(game.auto_gamenum / seconds) : 0.0}};
}

// The totals are int32 as the game keeps them: refuse a run that would overflow them.
bool fits(int64_t games) {
  return games * TotalBet::ValueGet() <= std::numeric_limits<int32_t>::max();
}

}  // namespace

nlohmann::ordered_json simulate(const SimOptions& o, bool progress) {
  ScratchFolder folder;
  if (folder.path().empty()) return {{"error", "cannot make a temporary folder"}};
  set_up(o, folder.path());
  BaseGame* game = BaseGame::instance;
  if (!game) {
    tear_down();
    return {{"error", "the game scene did not start"}};
  }
  if (!fits(o.games)) {
    tear_down();
    return {{"error", "too many games for the game's totals at this stake"}};
  }
  const auto start = Clock::now();
  double next_progress = kProgressEvery;
  int64_t frames_left = kMaxFramesPerGame;
  int64_t last_games = 0;
  const auto elapsed = [&start] {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  // A game has ended when its TMNATE has handed the flow back to ZCAINIT.
  while (!(game->auto_gamenum >= o.games && Gen::Flow == FlowState::ZCAINIT)) {
    World::step_fixed();
    if (game->auto_gamenum != last_games) {
      last_games = game->auto_gamenum;
      frames_left = kMaxFramesPerGame;
      if (progress && (last_games & 1023) == 0 && elapsed() >= next_progress) {
        show_progress(last_games, elapsed(), *game);
        next_progress = elapsed() + kProgressEvery;
      }
    } else if (--frames_left == 0) {
      break;
    }
  }
  const double seconds = elapsed();
  if (progress) std::cerr << '\n';
  nlohmann::ordered_json line = results(*game, seconds);
  if (frames_left == 0) line["error"] = "the game cycle stopped moving";
  const fs::path statistics = folder.path() / "data.txt";
  tear_down();
  if (!o.print_file.empty()) {
    std::error_code ec;
    fs::copy_file(statistics, o.print_file, fs::copy_options::overwrite_existing, ec);
    if (ec) line["error"] = "cannot write " + o.print_file + ": " + ec.message();
  }
  return line;
}

int run_sim(int argc, const char* const* argv) {
  const SimOptions options = parse_sim_options(argc, argv);
  if (!options.errors.empty()) {
    for (const auto& e : options.errors) std::cerr << "brightvault sim: " << e << '\n';
    std::cerr << "usage: brightvault sim --games N [--lines 0|1] [--bet INDEX] [--variant NAME] "
                 "[--seed S] [--print FILE] [--quiet]\n";
    return 2;
  }
  const bool progress = !options.quiet && ::isatty(STDERR_FILENO);
  const nlohmann::ordered_json line = simulate(options, progress);
  std::cout << line.dump() << '\n';
  return line.contains("error") ? 1 : 0;
}

}  // namespace bv::game

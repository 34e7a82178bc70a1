#pragma once
// The machine's exact report: the laws of the line wins, the triggers of the top game and the
// feature select, the sixth reel's multiplier, and the return they add up to, all from the
// game's own tables by enumeration and exact probability (no simulation).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/par/feature_value.h"
#include "src/par/line_law.h"

namespace bv::game::par {

// The chance that a spin starts a bonus with 3, 4 and 5 leading symbols.
struct TriggerLaw {
  std::array<double, 3> chance{};
  double per_game = 0;
};

struct MultiplierLaw {
  double gc_chance = 0;        // the GC symbol lands in the sixth reel's middle row
  double mean_seed = 0;        // of the seed drawn when the multiplier stands at 0
  double mean_multiplier = 0;  // applied to a line-1 win on a GC spin, in the long run
  double line1_value = 0;      // line 1's mean pay per game, multiplied wins included
  double mean_square_multiplier = 0;
  std::vector<double> start_law;  // [v]: the chance of v at the start of a game, long run
};

// One feature for one trigger length, in units of the bet per line.
struct FeatureValue {
  PaidLaw fast_law;  // what fast auto-play is paid
  double fast = 0, best = 0;
};

// The three features (pick-a-win, jewel train, knockouts, in the feature select's order) and the
// mix the feature select awards them in.
struct FeatureReport {
  static constexpr std::array<const char*, 3> kNames{"pick-a-win", "jewel train", "knockouts"};
  std::array<double, 3> share{};                       // of the feature select's draw
  std::array<std::array<FeatureValue, 3>, 3> value;    // [feature][oak - 3]
  std::array<double, 3> fast_by_oak{}, best_by_oak{};  // a feature select's mean, by oak
  double fast_per_game = 0, best_per_game = 0;         // per spin, units of the bet per line
  std::array<std::vector<double>, 3> pickawin_thresholds;
  TrainTimeline train;
};

struct ModeReport {
  int lines_mode = 0;       // 0: twenty lines; 1: nineteen and line 1 with the sixth reel
  int32_t stake_units = 0;  // per unit of bet: 20, or 25 with the sixth reel
  WinLaw lines;             // the lines paid as they stand (1-20, or 2-20)
  WinLaw line1;             // line 1 alone (mode 1's multiplied line)
  MultiplierLaw multiplier;
  double line_return = 0;             // line wins per unit staked
  double return_with_free_games = 0;  // the same, free games (won on the wheel) included
  // Line wins and the features as fast auto-play plays them, then with the best play; each
  // without and with the free games.
  double return_with_features = 0, return_with_features_and_free_games = 0;
  double best_return_with_features = 0, best_return_with_features_and_free_games = 0;
  double games_for_tenth_percent = 0;  // paid games for +-0.1 % at 95 %, line wins only
  // The spread of one game's return with the features and free games, and the games
  // `brightvault sim` then needs.
  double game_sd = 0, games_for_tenth_percent_whole_game = 0;
};

struct ParReport {
  WinLaw one_line;                                        // a single line's law
  std::array<double, kTriggerClasses> trigger_classes{};  // see triggers.h
  TriggerLaw top_game, feature;
  std::array<double, 3> free_games_by_oak{};  // the wheel's mean award
  double free_games_per_game = 0;
  FeatureReport features;
  std::vector<ModeReport> modes;
  double seconds = 0;
  unsigned threads = 0;
  double windows_per_second_per_core = 0;
};

FeatureReport feature_report(const TriggerLaw& trigger);
MultiplierLaw multiplier_law(const WinLaw& line1);
double multiplier_autocovariance(const MultiplierLaw& m, const WinLaw& line1);

// A game's line pay as the spread needs it: mean, second moment, and the mean counted by the
// bonuses the window starts (see triggers.h).
struct LineMoments {
  double mean = 0, second = 0;
  std::array<double, kTriggerClasses> by_trigger{};
};
// One game's return spread (in stakes), counting free games as games: the line pay with the
// features (fast auto-play) and the free games they start, `chain` the line pay's covariance with
// later games (the multiplier's memory; 0 for twenty lines).
double whole_game_sd(const LineMoments& lines, const FeatureReport& features,
                     const std::array<double, kTriggerClasses>& classes, double chain,
                     int32_t stake_units);
ParReport make_report(const std::vector<int>& modes, unsigned threads = 0);
std::string report_text(const ParReport& r);
std::string report_json(const ParReport& r);
// Data files and a gnuplot script in `dir`, then the plots drawn by gnuplot; empty or the error.
std::string write_plots(const ParReport& r, const std::string& dir);

}  // namespace bv::game::par

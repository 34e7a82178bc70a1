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
  std::vector<std::pair<int32_t, double>> seeds;    // the seed table's draw
  std::vector<std::pair<int32_t, double>> applied;  // line 1's factor: 1, or the bumped multiplier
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

// One paying combination: a win-table row paid on one line. Every line sees the same law, so the
// figures are one line's; `hits` are per cycle, of every combination of the five strips' stops.
struct Combination {
  int32_t row = 0, length = 0, symbol = 0, pays = 0;  // pays for a bet of 1 on the line
  uint64_t hits = 0, wild_hits = 0;                   // wild_hits: a wild stands in the paying run
  double probability = 0;
};
std::vector<Combination> combinations(const Machine& m);

// How often each symbol stands on each strip (reels 1 to 5, then the sixth).
struct StripCount {
  std::string symbol;
  std::array<int32_t, BaseData::MAXGAMEREELS_COUNT> per_reel{};
};
std::vector<StripCount> strip_counts(const Machine& m);

// A game's line pay in multiples of the total stake: [from, to), the first band is no win.
struct WinBand {
  double from = 0, to = 0;
  double probability = 0;
  double return_share = 0;  // what the band pays, per unit staked
  double at_least = 0;      // the chance of a pay of `from` stakes or more
};

// The range a return falls in after `games` games, 95 % of the time.
struct FunnelPoint {
  double games = 0, low = 0, high = 0;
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
  double volatility_index = 0;  // 1.645 game_sd: a game's spread at 90 % confidence
  double line_hit_rate = 0;     // a line pays
  double hit_rate = 0;          // a line pays or a bonus starts
  // A combination's return per unit staked is its probability x pays x line_weight: the lines
  // over the stake units, line 1 counted at its mean factor with the sixth reel.
  double line_weight = 0;
  std::vector<WinBand> bands;
  std::vector<std::pair<double, double>> at_least;  // (stakes, chance of that line pay or more)
  std::vector<FunnelPoint> funnel;
  // With the pots' share of every stake (paid back to the players as the pots are won).
  double return_with_pots = 0, best_return_with_pots = 0;
};

// The mode's win bands and its chance of each line pay or more, from the laws of lines 1-20 and
// of lines 2-20 paired with line 1; the funnel from its return and spread.
void add_bands(ModeReport& r, const WinLaw& twenty, const WinLaw& nineteen);
void add_funnel(ModeReport& r);
// A plain line when the mode returns 100 % or more (as `brightvault sim` plays it), else empty.
std::string return_warning(const ModeReport& m);

struct ParReport {
  std::string variant;               // its name
  std::string summary;               // the variant's one line
  std::vector<std::string> changes;  // from the default's tables
  std::vector<Combination> combinations;
  uint64_t cycle = 0;  // every combination of the five main strips' stops
  std::vector<StripCount> strips;
  std::vector<std::pair<int32_t, double>> seeds;  // the GC seed table's draw
  double pot_share = 0;                           // of every stake, to each of the four pots
  WinLaw one_line;                                // a single line's law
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
MultiplierLaw multiplier_law(const Machine& machine, const WinLaw& line1);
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
// The server's default share of every stake added to each pot (`pot_share`).
inline constexpr double kDefaultPotShare = 0.01;
inline constexpr int kPots = 4;

ParReport make_report(const std::vector<int>& modes,
                      const MathVariant& variant = MathVariants::Default(), unsigned threads = 0,
                      double pot_share = kDefaultPotShare);
std::string report_text(const ParReport& r);
std::string report_json(const ParReport& r);
// Data files and a gnuplot script in `dir`, then the plots drawn by gnuplot; empty or the error.
std::string write_plots(const ParReport& r, const std::string& dir);
// The PAR sheet: one HTML page and its plots per report and mode, and an index; empty or the error.
std::string write_sheet(const std::vector<ParReport>& reports, const std::string& dir);

}  // namespace bv::game::par

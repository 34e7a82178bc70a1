#include "src/par/par_report.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <thread>

#include "src/par/draw_law.h"
#include "src/par/triggers.h"
#include "src/rules/top_game_tables.h"

namespace bv::game::par {
namespace {

using B = BaseData;
constexpr double kZ95 = 1.959964, kZ90 = 1.644854, kTenthPercent = 0.001;

// One bonus's trigger law: the classes of what a spin starts, summed over the other bonus.
TriggerLaw trigger_marginal(const std::array<double, kTriggerClasses>& classes,
                            int32_t (*oak_of)(size_t)) {
  TriggerLaw law;
  for (size_t c = 0; c < kTriggerClasses; ++c) {
    if (oak_of(c) == 0) continue;
    law.chance[size_t(oak_of(c) - 3)] += classes[c];
    law.per_game += classes[c];
  }
  return law;
}

// Free games play at the stake they were won with, uncharged, and can win more (features and
// free games too), so every paid game brings 1 / (1 - f) games on average.
void add_returns(ModeReport& r, const ParReport& p) {
  const double free = 1 / (1 - p.free_games_per_game);
  r.return_with_free_games = r.line_return * free;
  r.return_with_features = r.line_return + p.features.fast_per_game / r.stake_units;
  r.best_return_with_features = r.line_return + p.features.best_per_game / r.stake_units;
  r.return_with_features_and_free_games = r.return_with_features * free;
  r.best_return_with_features_and_free_games = r.best_return_with_features * free;
  r.return_with_pots = r.return_with_features_and_free_games + kPots * p.pot_share;
  r.best_return_with_pots = r.best_return_with_features_and_free_games + kPots * p.pot_share;
}

// What one game pays on its lines, as the whole game's spread needs it. With the sixth reel line 1
// is paid times A (the bumped multiplier on a GC spin, else 1), drawn apart from the window, and
// E[L' L1] comes from the twenty lines' law: (L' + L1)^2 = L'^2 + 2 L' L1 + L1^2.
LineMoments line_moments(const ModeReport& r, const WinLaw& twenty) {
  const auto second = [](const WinLaw& l) { return l.sd * l.sd + l.mean * l.mean; };
  LineMoments m{r.lines.mean, second(r.lines), r.lines.win_by_trigger};
  if (r.lines_mode == 0) return m;
  const double g = r.multiplier.gc_chance;
  const double a = (1 - g) + g * r.multiplier.mean_multiplier;
  const double a2 = (1 - g) + g * r.multiplier.mean_square_multiplier;
  const double cross = (second(twenty) - second(r.lines) - second(r.line1)) / 2;
  m.mean += a * r.line1.mean;
  m.second += a2 * second(r.line1) + 2 * a * cross;
  for (size_t c = 0; c < kTriggerClasses; ++c) m.by_trigger[c] += a * r.line1.win_by_trigger[c];
  return m;
}

ModeReport mode_report(int mode, const Machine& machine, const WinLaw& one_line,
                       const WinLaw& twenty, const WinLaw& nineteen, const ParReport& p) {
  ModeReport r;
  r.lines_mode = mode;
  const double lines = double(machine.lines.size());
  if (mode == 0) {
    r.stake_units = 20;
    r.lines = twenty;
    r.line_return = r.lines.mean / r.stake_units;
    r.line_weight = lines / r.stake_units;
  } else {
    r.stake_units = 25;
    r.lines = nineteen;
    r.line1 = one_line;
    r.multiplier = multiplier_law(machine, r.line1);
    r.line_return = (r.lines.mean + r.multiplier.line1_value) / r.stake_units;
    const double g = r.multiplier.gc_chance;
    r.line_weight = (lines - 1 + (1 - g) + g * r.multiplier.mean_multiplier) / r.stake_units;
  }
  // Every line of the twenty pays in both modes (line 1 multiplied or not).
  r.line_hit_rate = twenty.hit_rate;
  double starts = 1 - p.trigger_classes[0];
  for (const uint64_t n : twenty.hits_by_trigger) starts -= double(n) / double(twenty.stops);
  r.hit_rate = r.line_hit_rate + starts;
  r.games_for_tenth_percent = std::pow(kZ95 * r.lines.sd / r.stake_units / kTenthPercent, 2);
  add_returns(r, p);
  const double chain = mode == 0 ? 0 : multiplier_autocovariance(r.multiplier, r.line1);
  r.game_sd =
      whole_game_sd(line_moments(r, twenty), p.features, p.trigger_classes, chain, r.stake_units);
  r.games_for_tenth_percent_whole_game = std::pow(kZ95 * r.game_sd / kTenthPercent, 2);
  r.volatility_index = kZ90 * r.game_sd;
  add_bands(r, twenty, nineteen);
  add_funnel(r);
  return r;
}

}  // namespace

ParReport make_report(const std::vector<int>& modes, const MathVariant& variant, unsigned threads,
                      double pot_share) {
  const auto start = std::chrono::steady_clock::now();
  ParReport r;
  r.threads = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
  const Machine m = machine(variant);
  r.variant = variant.name;
  r.summary = variant.summary;
  r.changes = variant.changes();
  r.combinations = combinations(m);
  r.cycle = 1;
  for (const auto strip : m.strips) r.cycle *= strip.size();
  r.strips = strip_counts(m);
  r.seeds = table_law(m.seed_table);
  r.pot_share = pot_share;
  // Three laws serve both modes: line 1 alone, lines 1-20 (the sixth-reel mode needs its second
  // moment too) and lines 2-20.
  r.one_line = line_law(m, B::LINE1, r.threads);
  const WinLaw twenty = line_law(m, B::LINE1TO20, r.threads);
  const bool sixth = std::find(modes.begin(), modes.end(), 1) != modes.end();
  const WinLaw nineteen = sixth ? line_law(m, B::LINE2TO20, r.threads, true) : WinLaw{};
  r.trigger_classes = trigger_law(m);
  r.feature = trigger_marginal(r.trigger_classes, feature_oak);
  r.top_game = trigger_marginal(r.trigger_classes, top_game_oak);
  const TopGameExpectation wheel = exact_top_game();
  r.free_games_by_oak = wheel.free_games;
  r.free_games_per_game = wheel.free_games_per_game;
  r.features = feature_report(r.feature);
  for (int mode : modes) r.modes.push_back(mode_report(mode, m, r.one_line, twenty, nineteen, r));
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double windows = double(r.one_line.stops + twenty.stops + nineteen.stops);
  r.windows_per_second_per_core = windows / r.seconds / r.threads;
  return r;
}

}  // namespace bv::game::par

#include "src/par/par_report.h"

#include <chrono>
#include <cmath>
#include <span>
#include <thread>

#include "src/basegame/base_game.h"
#include "src/features/top_game_tables.h"
#include "src/par/draw_law.h"
#include "src/par/triggers.h"

namespace bv::game::par {
namespace {

using B = BaseData;
constexpr int32_t kMultiplierLimit = 300;
constexpr double kZ95 = 1.959964, kTenthPercent = 0.001;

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

// The multiplier at the start of each sixth-reel spin in the long run: a chain over its value,
// reseeded from the seed table when it stands at 0, one up on every GC spin, spent (to 0) when
// line 1 pays on a GC spin.
MultiplierLaw multiplier_law(const WinLaw& line1) {
  MultiplierLaw m;
  const auto band = B::basegame_bands[5];
  int gc = 0;
  for (size_t top = 0; top < band.size(); ++top)
    gc += B::matches(band[(top + 1) % band.size()], B::SYM_GC);
  m.gc_chance = double(gc) / double(band.size());
  const auto seeds = table_law(BaseGame::goldencherry_seedtbl);
  for (const auto& [v, p] : seeds) m.mean_seed += v * p;
  const double g = m.gc_chance, h = line1.hit_rate;
  std::vector<double> pi(kMultiplierLimit + 1, 0.0), next(pi.size());
  for (const auto& [v, p] : seeds) pi[size_t(v)] += p;
  for (int round = 0; round < 20000; ++round) {
    std::fill(next.begin(), next.end(), 0.0);
    for (size_t v = 1; v < pi.size(); ++v) {
      if (pi[v] == 0) continue;
      next[v] += pi[v] * (1 - g);
      const size_t up = std::min(v + 1, size_t(kMultiplierLimit));
      next[up] += pi[v] * g * (1 - h);
      for (const auto& [s, p] : seeds) next[size_t(s)] += pi[v] * g * h * p;  // spent, reseeded
    }
    pi.swap(next);
  }
  double applied = 0;  // the multiplier after the GC spin's bump
  for (size_t v = 1; v < pi.size(); ++v)
    applied += pi[v] * double(std::min(v + 1, size_t(kMultiplierLimit)));
  m.mean_multiplier = applied;
  m.line1_value = line1.mean * ((1 - g) + g * applied);
  return m;
}

// Free games play at the stake they were won with, uncharged, and can win more (features and
// free games too), so every paid game brings 1 / (1 - f) games on average.
void add_returns(ModeReport& r, const ParReport& p) {
  if (r.lines_mode == 0) {
    r.game_sd = whole_game_sd(r.lines, p.features, p.trigger_classes, r.stake_units);
    r.games_for_tenth_percent_whole_game = std::pow(kZ95 * r.game_sd / kTenthPercent, 2);
  }
  const double free = 1 / (1 - p.free_games_per_game);
  r.return_with_free_games = r.line_return * free;
  r.return_with_features = r.line_return + p.features.fast_per_game / r.stake_units;
  r.best_return_with_features = r.line_return + p.features.best_per_game / r.stake_units;
  r.return_with_features_and_free_games = r.return_with_features * free;
  r.best_return_with_features_and_free_games = r.best_return_with_features * free;
}

ModeReport mode_report(int mode, unsigned threads) {
  ModeReport r;
  r.lines_mode = mode;
  const Machine m = machine();
  if (mode == 0) {
    r.stake_units = 20;
    r.lines = line_law(m, B::LINE1TO20, threads);
    r.line_return = r.lines.mean / r.stake_units;
  } else {
    r.stake_units = 25;
    r.lines = line_law(m, B::LINE2TO20, threads);
    r.line1 = line_law(m, B::LINE1, threads);
    r.multiplier = multiplier_law(r.line1);
    r.line_return = (r.lines.mean + r.multiplier.line1_value) / r.stake_units;
  }
  const double sd = r.lines.sd / r.stake_units;
  r.games_for_tenth_percent = std::pow(kZ95 * sd / kTenthPercent, 2);
  return r;
}

}  // namespace

ParReport make_report(const std::vector<int>& modes, unsigned threads) {
  const auto start = std::chrono::steady_clock::now();
  ParReport r;
  r.threads = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
  r.one_line = line_law(machine(), B::LINE1, r.threads);
  r.trigger_classes = trigger_law(machine());
  r.feature = trigger_marginal(r.trigger_classes, feature_oak);
  r.top_game = trigger_marginal(r.trigger_classes, top_game_oak);
  const TopGameExpectation wheel = exact_top_game();
  r.free_games_by_oak = wheel.free_games;
  r.free_games_per_game = wheel.free_games_per_game;
  r.features = feature_report(r.feature);
  double windows = double(r.one_line.stops);
  for (int mode : modes) {
    r.modes.push_back(mode_report(mode, r.threads));
    add_returns(r.modes.back(), r);
    windows += double(r.modes.back().lines.stops) + double(r.modes.back().line1.stops);
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.windows_per_second_per_core = windows / r.seconds / r.threads;
  return r;
}

}  // namespace bv::game::par

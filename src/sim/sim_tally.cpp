/*
 * Turns the game's running counters into plain values that can be subtracted, summed and reported.
 * Read takes a snapshot, and AddBatch, called on a later snapshot, records what changed since an
 * earlier one as one batch. Tallies from separate runs are merged with +=, and Return, HalfWidth
 * and Results work only from the totals, so they serve one run or a sum alike.
 */
#include "src/sim/sim_tally.h"

#include <cmath>

#include "src/basegame/base_game.h"
#include "src/core/feature_statistics.h"
#include "src/features/top_game.h"

namespace bv::game {
namespace {

// Fewer batches than this say too little about the spread to stop on.
constexpr int64_t kMinBatches = 30;
constexpr double kZ95 = 1.959964;

SimTally::ByLength widened(const FeatureStatistics::ByLength& counts) {
  return {counts[0], counts[1], counts[2]};
}

void add(SimTally::ByLength& to, const SimTally::ByLength& from) {
  for (size_t i = 0; i < to.size(); ++i) to[i] += from[i];
}

void add(SimTally::Feature& to, const SimTally::Feature& from) {
  add(to.plays, from.plays);
  add(to.won, from.won);
}

// Rounds to two decimals by scaling first: 1 won on 3 staked gives 3333.33, rounded to 3333, so
// 33.33. With nothing staked it gives 0 instead of dividing by zero.
double percent(int64_t won, int64_t staked) {
  return staked > 0 ? std::round(static_cast<double>(won) * 10000.0 / staked) / 100.0 : 0.0;
}

nlohmann::ordered_json feature(const SimTally::Feature& f) {
  return {{"plays", f.plays}, {"won", f.won}};
}

}  // namespace

// Some counters belong to the instance and others are static, so a snapshot mixes both. The batch
// fields and stuck keep their defaults.
SimTally SimTally::Read(const BaseGame& game) {
  using FS = FeatureStatistics;
  SimTally t;
  t.games = game.auto_gamenum;
  t.vtp = game.auto_vtp;
  t.won = game.auto_won;
  t.free_games = game.auto_freegames;
  t.top_games = BaseGame::auto_TopGames;
  t.free_games_won = TopGame::auto_TopGameFreeGames;
  for (size_t j = 0; j < t.rows.size(); ++j) t.rows[j] = BaseData::Wintable[j].Count;
  t.selects = FS::auto_features;
  t.pickawin = {widened(FS::auto_PickaWinH), widened(FS::auto_PickaWinW)};
  t.jewel_train = {widened(FS::auto_JewelTrainH), widened(FS::auto_JewelTrainW)};
  t.knockouts = {widened(FS::auto_KnockoutH), widened(FS::auto_KnockoutW)};
  return t;
}

// The sums are carried over from `before`, replacing this tally's own, so snapshots must be
// chained in order. Going from won 100, vtp 200 to 150 and 260 gives w = 50 and v = 60, adding
// 2500, 3600 and 3000.
void SimTally::AddBatch(const SimTally& before) {
  const auto w = static_cast<double>(won - before.won);
  const auto v = static_cast<double>(vtp - before.vtp);
  batches = before.batches + 1;
  won_squares = before.won_squares + w * w;
  staked_squares = before.staked_squares + v * v;
  won_by_staked = before.won_by_staked + w * v;
}

SimTally& SimTally::operator+=(const SimTally& o) {
  games += o.games;
  vtp += o.vtp;
  won += o.won;
  free_games += o.free_games;
  top_games += o.top_games;
  free_games_won += o.free_games_won;
  for (size_t j = 0; j < rows.size(); ++j) rows[j] += o.rows[j];
  selects += o.selects;
  add(pickawin, o.pickawin);
  add(jewel_train, o.jewel_train);
  add(knockouts, o.knockouts);
  batches += o.batches;
  won_squares += o.won_squares;
  staked_squares += o.staked_squares;
  won_by_staked += o.won_by_staked;
  stuck = stuck || o.stuck;
  return *this;
}

double SimTally::Return() const {
  return vtp > 0 ? static_cast<double>(won) / static_cast<double>(vtp) : 0.0;
}

// The ratio estimator's variance from the batches' residuals won - R staked.
std::optional<double> SimTally::HalfWidth() const {
  // This also keeps both divisors below, k - 1 and the squared stake, above zero.
  if (batches < kMinBatches || vtp <= 0) return std::nullopt;
  const double r = Return(), staked = static_cast<double>(vtp);
  // The squared residuals multiplied out, so the final return can be applied without keeping each
  // batch. The batches must cover the same games as won and vtp.
  const double residuals = won_squares - 2 * r * won_by_staked + r * r * staked_squares;
  const double k = static_cast<double>(batches);
  // Rounding can leave a tiny negative sum, whose square root would be NaN.
  const double variance = std::max(0.0, residuals) * k / (k - 1) / (staked * staked);
  return kZ95 * std::sqrt(variance);
}

nlohmann::ordered_json SimTally::Results() const {
  nlohmann::ordered_json line{{"games", games},
                              {"vtp", vtp},
                              {"won", won},
                              {"pc", percent(won, vtp)},
                              {"free_games", free_games},
                              {"top_games", top_games},
                              {"free_games_won", free_games_won},
                              {"row_counts", rows},
                              {"features",
                               {{"selects", selects},
                                {"pickawin", feature(pickawin)},
                                {"jewel_train", feature(jewel_train)},
                                {"knockouts", feature(knockouts)}}}};
  // Fraction to percent with three decimals: 0.0123456 becomes 1.235. The key is left out while
  // there is no interval.
  if (const auto half = HalfWidth()) line["pc_half_width"] = std::round(*half * 1e5) / 1e3;
  return line;
}

}  // namespace bv::game

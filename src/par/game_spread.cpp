// One game's return spread with everything fast auto-play plays. A paid game with all the free
// games it brings is one unit T = X + (the units of its N free games), X the game's own line and
// feature win: E[T] = E[X] / (1 - E[N]) and
// Var T = (E[X^2] + 2 E[T] E[XN] + E[N^2] E[T]^2 - E[T]^2) / (1 - E[N]). Line wins, the feature and
// the free games of one spin are tied only through the window, so they meet through its class.
// The sixth reel's multiplier ties games together besides: its covariance over later games adds
// to one game's share (games otherwise independent, as the reels stopping uniformly make them).
#include <cmath>

#include "src/par/par_report.h"
#include "src/par/triggers.h"
#include "src/rules/top_game_tables.h"

namespace bv::game::par {
namespace {

struct Moments {
  double m1 = 0, m2 = 0;
};

Moments feature_moments(const FeatureReport& f, int32_t oak) {
  Moments m;
  if (oak == 0) return m;
  for (size_t k = 0; k < 3; ++k) {
    const PaidLaw& law = f.value[k][size_t(oak - 3)].fast_law;
    m.m1 += f.share[k] * law.mean();
    m.m2 += f.share[k] * law.second_moment();
  }
  return m;
}

Moments free_games_moments(int32_t oak) {
  Moments m;
  if (oak == 0) return m;
  for (const auto& [segment, p] : table_law(segment_table(oak))) {
    const double what = wheel_face(oak)[size_t(segment)].What;
    if ((int32_t(what) & TG_PROGRESSIVE) != 0) continue;  // a pot: the server's, not the wheel's
    m.m1 += p * what;
    m.m2 += p * what * what;
  }
  return m;
}

}  // namespace

double whole_game_sd(const LineMoments& lines, const FeatureReport& features,
                     const std::array<double, kTriggerClasses>& classes, double chain,
                     int32_t stake_units) {
  double x = lines.mean, x2 = lines.second, n = 0, n2 = 0, xn = 0;
  for (size_t c = 1; c < kTriggerClasses; ++c) {
    const Moments f = feature_moments(features, feature_oak(c));
    const Moments g = free_games_moments(top_game_oak(c));
    const double p = classes[c], win = lines.by_trigger[c];
    x += p * f.m1;
    x2 += 2 * win * f.m1 + p * f.m2;
    n += p * g.m1;
    n2 += p * g.m2;
    xn += win * g.m1 + p * f.m1 * g.m1;
  }
  const double unit = x / (1 - n);
  const double var = (x2 + 2 * unit * xn + n2 * unit * unit - unit * unit) / (1 - n);
  // Per game: a unit is 1 / (1 - n) games; the stake is paid on 1 - n of them.
  return std::sqrt((var * (1 - n) + chain) / ((1 - n) * (1 - n))) / stake_units;
}

}  // namespace bv::game::par

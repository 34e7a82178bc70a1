// The sixth reel's GC multiplier as a chain over its value at the start of each game: reseeded
// from the seed table when it stands at 0, one up on every GC spin (to 300 at most), spent (to 0)
// when line 1 pays on a GC spin.
#include <algorithm>

#include "src/par/draw_law.h"
#include "src/par/par_report.h"

namespace bv::game::par {
namespace {

using B = BaseData;
constexpr size_t kLimit = 300;
constexpr int kRounds = 20000;  // the chain forgets where it started well before this

size_t bumped(size_t v) {
  return std::min(v + 1, kLimit);
}

// One step of the chain from the start of a game to the start of the next, applied to a function
// of the next game's value: (P f)(v).
std::vector<double> step(const std::vector<double>& f, double g, double h,
                         const std::vector<std::pair<int32_t, double>>& seeds) {
  double reseeded = 0;
  for (const auto& [s, p] : seeds) reseeded += p * f[size_t(s)];
  std::vector<double> out(f.size(), 0.0);
  for (size_t v = 1; v < f.size(); ++v)
    out[v] = (1 - g) * f[v] + g * (1 - h) * f[bumped(v)] + g * h * reseeded;
  return out;
}

}  // namespace

MultiplierLaw multiplier_law(const Machine& machine, const WinLaw& line1) {
  MultiplierLaw m;
  const auto band = machine.gc_strip;
  int gc = 0;
  for (size_t top = 0; top < band.size(); ++top)
    gc += B::matches(band[(top + 1) % band.size()], B::SYM_GC);
  m.gc_chance = double(gc) / double(band.size());
  m.seeds = table_law(machine.seed_table);
  const auto& seeds = m.seeds;
  for (const auto& [v, p] : seeds) m.mean_seed += v * p;
  const double g = m.gc_chance, h = line1.hit_rate;
  std::vector<double> pi(kLimit + 1, 0.0), next(pi.size());
  for (const auto& [v, p] : seeds) pi[size_t(v)] += p;
  for (int round = 0; round < kRounds; ++round) {
    std::fill(next.begin(), next.end(), 0.0);
    for (size_t v = 1; v < pi.size(); ++v) {
      if (pi[v] == 0) continue;
      next[v] += pi[v] * (1 - g);
      next[bumped(v)] += pi[v] * g * (1 - h);
      for (const auto& [s, p] : seeds) next[size_t(s)] += pi[v] * g * h * p;  // spent, reseeded
    }
    pi.swap(next);
  }
  for (size_t v = 1; v < pi.size(); ++v) {
    m.mean_multiplier += pi[v] * double(bumped(v));  // after the GC spin's bump
    m.mean_square_multiplier += pi[v] * double(bumped(v)) * double(bumped(v));
  }
  m.start_law = pi;
  m.applied.emplace_back(1, 1 - g);
  for (size_t v = 1; v < pi.size(); ++v)
    if (pi[v] > 0) m.applied.emplace_back(int32_t(bumped(v)), g * pi[v]);
  m.line1_value = line1.mean * ((1 - g) + g * m.mean_multiplier);
  return m;
}

// What the multiplier's memory adds to the spread of line 1's pay P over many games:
// 2 * sum over k >= 1 of Cov(P_0, P_k) = 2 E[(P_0 - mu) H(next value)], H the sum over j of the
// chain's j steps applied to (expected pay at a value - mu) (the Poisson equation's solution).
double multiplier_autocovariance(const MultiplierLaw& m, const WinLaw& line1) {
  const double g = m.gc_chance, h = line1.hit_rate, mu = m.line1_value;
  const auto& seeds = m.seeds;
  const std::vector<double>& pi = m.start_law;
  std::vector<double> excess(pi.size(), 0.0), H(pi.size(), 0.0), term;
  for (size_t v = 1; v < pi.size(); ++v)
    excess[v] = line1.mean * ((1 - g) + g * double(bumped(v))) - mu;
  term = excess;
  for (int round = 0; round < kRounds; ++round) {
    for (size_t v = 1; v < pi.size(); ++v) H[v] += term[v];
    term = step(term, g, h, seeds);
  }
  double h_seed = 0;
  for (const auto& [s, p] : seeds) h_seed += p * H[size_t(s)];
  double sum = 0;
  for (size_t v = 1; v < pi.size(); ++v) {
    sum += pi[v] * ((1 - g) * (line1.mean - mu) * H[v]                  // no GC: the value stays
                    + g * (1 - h) * -mu * H[bumped(v)]                  // GC, line 1 pays nothing
                    + g * (line1.mean * bumped(v) - h * mu) * h_seed);  // GC, line 1 pays
  }
  return 2 * sum;
}

}  // namespace bv::game::par

// The PAR sheet's tables: the paying combinations, the strips' symbol counts, the win bands of a
// game's line pay and the confidence funnel of the return.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "src/par/par_report.h"

namespace bv::game::par {
namespace {

using B = BaseData;
// The two-sided 95 % point of the normal distribution: 95 % of outcomes lie within this many
// standard deviations of the mean.
constexpr double kZ95 = 1.959964;

// Any other mask gives 0. A row of length 0 would match every window in combinations(), so the
// paying rows need one of these three masks.
int32_t run_length(int32_t mask) {
  return mask == B::WIN5OAK ? 5 : mask == B::WIN4OAK ? 4 : mask == B::WIN3OAK ? 3 : 0;
}

// Each strip's distinct symbols and how often each stands there.
std::vector<std::vector<std::pair<int32_t, uint64_t>>> symbol_counts(const Machine& m) {
  // Grouping equal symbols lets combinations() visit each distinct set of symbols once and weight
  // it, where walking the stops would repeat the same work many times.
  std::vector<std::vector<std::pair<int32_t, uint64_t>>> out;
  for (const auto strip : m.strips) {
    std::map<int32_t, uint64_t> n;
    for (int32_t s : strip) ++n[s];
    out.emplace_back(n.begin(), n.end());
  }
  return out;
}

}  // namespace

std::vector<Combination> combinations(const Machine& m) {
  std::vector<Combination> rows;
  // The first row with no positive pay ends the table. Rows keep the table's order, which the
  // search below relies on.
  for (size_t j = 0; j < m.table.size() && m.table[j].WinValue > 0; ++j)
    rows.push_back(
        {int32_t(j), run_length(m.table[j].WinMask), m.table[j].Symbol, m.table[j].WinValue});
  const auto reels = symbol_counts(m);
  // Five strips of 30 stops would make 24,300,000; the product must fit in 64 bits.
  uint64_t cycle = 1;
  for (const auto strip : m.strips) cycle *= strip.size();
  // One line over every combination of distinct symbols, weighted by how often they stand.
  std::array<size_t, B::BASEGAMEREELS_COUNT> at{};
  // `at` works as an odometer with the last reel turning fastest; the walk ends when the first
  // reel runs past its symbols.
  while (at[0] < reels[0].size()) {
    uint64_t hits = 1;
    std::array<int32_t, B::BASEGAMEREELS_COUNT> s{};
    for (size_t r = 0; r < at.size(); ++r) {
      s[r] = reels[r][at[r]].first;
      // If the chosen symbols stand 2, 1, 3, 1 and 1 times on their strips, this one combination
      // covers 6 windows of the cycle.
      hits *= reels[r][at[r]].second;
    }
    // The first row that matches takes the hits and ends the search, so a line is paid once. Where
    // two rows could both match, the earlier one in the table wins.
    for (Combination& c : rows) {
      const int32_t symbol = c.symbol;
      const auto shows = [&](int32_t r) { return B::matches(s[size_t(r)], symbol); };
      bool pays = true, wild = false;
      for (int32_t r = 0; r < c.length && pays; ++r) {
        pays = shows(r);
        wild = wild || B::matches(s[size_t(r)], B::SYM_WILD);
      }
      if (!pays) continue;
      c.hits += hits;
      if (wild) c.wild_hits += hits;
      break;
    }
    // Moves the last reel on; a reel that runs out returns to 0 and carries to the one before it.
    // The first reel is not reset, which is what ends the outer loop.
    for (size_t r = at.size(); r-- > 0;) {
      if (++at[r] < reels[r].size() || r == 0) break;
      at[r] = 0;
    }
  }
  for (Combination& c : rows) c.probability = double(c.hits) / double(cycle);
  return rows;
}

std::vector<StripCount> strip_counts(const Machine& m) {
  std::vector<std::span<const int32_t>> strips(m.strips.begin(), m.strips.end());
  // The sixth reel's strip goes last, so its counts land in the last column.
  strips.push_back(m.gc_strip);
  std::map<int32_t, StripCount> by_image;
  for (size_t r = 0; r < strips.size(); ++r) {
    for (int32_t s : strips[r]) {
      // Keyed by image, so symbol values that share an image share a row, and the rows come out in
      // the order of the images.
      StripCount& c = by_image[B::image_of(s)];
      c.symbol = symbol_name(s);
      ++c.per_reel[r];
    }
  }
  std::vector<StripCount> out;
  for (auto& [image, c] : by_image) out.push_back(c);
  return out;
}

// A game's line pay in stakes with its chance, smallest first: the twenty lines, or with the
// sixth reel lines 2-20 and line 1 times its factor (drawn apart from the window).
std::vector<std::pair<double, double>> line_pay_law(const ModeReport& r, const WinLaw& twenty,
                                                    const WinLaw& nineteen) {
  std::vector<std::pair<double, double>> law;
  const double stops = double(twenty.stops), units = r.stake_units;
  if (r.lines_mode == 0) {
    for (const auto& [w, n] : twenty.counts) law.emplace_back(w / units, double(n) / stops);
  } else {
    std::map<int32_t, uint64_t> alone(nineteen.counts.begin(), nineteen.counts.end());
    for (const auto& [pair, n] : nineteen.with_line1) {
      alone[pair.first] -= n;
      // A pair of 10 and 5 with a factor of 3 pays 25, which is 1 stake at 25 units.
      for (const auto& [factor, p] : r.multiplier.applied)
        law.emplace_back((pair.first + double(factor) * pair.second) / units,
                         p * double(n) / stops);
    }
    for (const auto& [w, n] : alone)
      if (n > 0) law.emplace_back(w / units, double(n) / stops);
  }
  // add_bands walks this law from its end and needs it in rising order.
  std::sort(law.begin(), law.end());
  return law;
}

void add_bands(ModeReport& r, const WinLaw& twenty, const WinLaw& nineteen) {
  // The edge at 1e-9 parts no win from the smallest win.
  static constexpr std::array<double, 11> kEdges{0, 1e-9, 1, 2, 5, 10, 20, 50, 100, 500, INFINITY};
  const auto law = line_pay_law(r, twenty, nineteen);
  r.bands.clear();
  for (size_t b = 0; b + 1 < kEdges.size(); ++b) r.bands.push_back({kEdges[b], kEdges[b + 1]});
  // Marks the no-win band for band_label and plot_script, which test for 0.
  r.bands[0].to = 0;  // no win
  for (const auto& [pay, p] : law) {
    // Lower edges are inclusive: a pay of exactly 5 stakes goes to the band from 5 to 10.
    size_t b = 0;
    while (b + 1 < r.bands.size() && pay >= kEdges[b + 1]) ++b;
    r.bands[b].probability += p;
    r.bands[b].return_share += p * pay;
  }
  double above = 0;
  for (size_t b = r.bands.size(); b-- > 0;) {
    above += r.bands[b].probability;
    r.bands[b].at_least = above;
  }
  // The chance of a pay of x stakes or more, at 120 steps from 0.1 to 10000 stakes.
  r.at_least.clear();
  size_t i = law.size();
  double tail = 0;
  // x falls from 10000 to 0.1, 24 steps to a factor of ten, so `i` moves down the law once and
  // each pay joins the tail a single time.
  for (int k = 120; k >= 0; --k) {
    const double x = std::pow(10.0, -1 + 5.0 * k / 120);
    while (i > 0 && law[i - 1].first >= x) tail += law[--i].second;
    // Steps above the highest pay are left out.
    if (tail > 0) r.at_least.emplace_back(x, tail);
  }
  std::reverse(r.at_least.begin(), r.at_least.end());
}

void add_funnel(ModeReport& r) {
  r.funnel.clear();
  // Six points, from 1000 to 1e8; the small margin keeps rounding from losing the last.
  for (double n = 1e3; n <= 1e8 * 1.001; n *= 10) {
    // The return and game_sd must be set before this. A spread of 10 stakes over 1e6 games gives
    // 0.0196 either way.
    const double half = kZ95 * r.game_sd / std::sqrt(n);
    r.funnel.push_back({n, std::max(0.0, r.return_with_features_and_free_games - half),
                        r.return_with_features_and_free_games + half});
  }
}

std::string return_warning(const ModeReport& m) {
  // Tests the unrounded return, so 0.9999999 gives no warning though it prints as 100.0000 %.
  if (m.return_with_features_and_free_games < 1) return "";
  char line[160];
  std::snprintf(line, sizeof line,
                "WARNING: %s returns %.4f %% of what is staked, 100 %% or more: the player wins "
                "in the long run",
                m.lines_mode == 0 ? "twenty lines" : "the sixth reel",
                m.return_with_features_and_free_games * 100);
  return line;
}

}  // namespace bv::game::par

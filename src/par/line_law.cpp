/*
 * Counts exactly what the enabled lines pay over every combination of the five reels' stops.
 * Window cells become sets of fruit bits, and ANDing the cells along a line leaves the fruits that
 * run from reel 1, which the row lookup turns into a pay. Worker threads share out reel 1's stops
 * and fill separate tallies; after they join, line_law merges these into the distribution, its
 * mean, deviation and hit rate, and the wins split by trigger class.
 */
#include "src/par/line_law.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "src/par/triggers.h"

namespace bv::game::par {
namespace {

using B = BaseData;
constexpr int kReels = B::BASEGAMEREELS_COUNT;
constexpr int kFruitBits = 10;  // the paying classes, bits 12 to 21
constexpr int kNoRow = 1 << 30;

// Moves bits 12 to 21 down to 0 to 9, so the result can index the lookup's 1024 sets. A symbol
// with no fruit bit gives 0, which ends a run.
int32_t fruit_bits(int32_t symbol) {
  return (symbol & B::ALLFRT) >> 12;
}

// For each run length 3, 4, 5 and each set of fruits that run that far: the first row of the
// table (in table order) that such a run pays, or kNoRow.
struct RowLookup {
  std::array<std::array<int32_t, 1 << kFruitBits>, 3> first{};
  std::vector<int32_t> value;

  explicit RowLookup(std::span<const B::WinTable_Struct> table) {
    for (auto& by_set : first) by_set.fill(kNoRow);
    // Reading stops at the first row without a positive win. Each row before it adds one value or
    // throws, so an index into `value` is also the table's row index.
    for (size_t j = 0; j < table.size() && table[j].WinValue > 0; ++j) {
      const auto& row = table[j];
      const int length = row.WinMask == B::WIN3OAK   ? 3
                         : row.WinMask == B::WIN4OAK ? 4
                         : row.WinMask == B::WIN5OAK ? 5
                                                     : 0;
      if (length == 0 || fruit_bits(row.Symbol) == 0)
        throw std::invalid_argument("a win-table row that is not a run of a fruit from reel 1");
      // A row serves every set that shares a fruit with it, and the earliest row keeps the slot.
      // If row 0 pays bit 1 and row 1 pays bit 2, set 3 holds row 0.
      for (int set = 0; set < (1 << kFruitBits); ++set) {
        auto& slot = first[size_t(length - 3)][size_t(set)];
        if ((set & fruit_bits(row.Symbol)) != 0 && slot == kNoRow) slot = int32_t(j);
      }
      value.push_back(row.WinValue);
    }
  }
  // The smallest index wins, so table order decides between run lengths, not the larger pay. An
  // empty set matches no row and stays at kNoRow.
  int32_t pays(int32_t run3, int32_t run4, int32_t run5) const {
    const int32_t j =
        std::min({first[0][size_t(run3)], first[1][size_t(run4)], first[2][size_t(run5)]});
    return j == kNoRow ? 0 : value[size_t(j)];
  }
};

// [reel][stop][row]: the fruits a window cell counts as.
using Cells = std::array<std::vector<std::array<int32_t, 3>>, kReels>;

Cells cells_of(const Machine& m) {
  Cells cells;
  for (int r = 0; r < kReels; ++r) {
    const auto strip = m.strips[size_t(r)];
    for (size_t stop = 0; stop < strip.size(); ++stop) {
      std::array<int32_t, 3> rows{};
      // The strip is a ring: with 30 symbols, stop 29 shows symbols 29, 0 and 1.
      for (size_t row = 0; row < 3; ++row)
        rows[row] = fruit_bits(strip[(stop + row) % strip.size()]);
      cells[size_t(r)].push_back(rows);
    }
  }
  return cells;
}

// A line still able to pay after three reels: its row on each reel and the fruits its first three
// cells share.
struct Live {
  const int32_t* rows;
  int32_t run3;
};

struct Tally {
  std::vector<uint64_t> counts;                        // [w]: the stops paying w in all
  std::array<uint64_t, kTriggerClasses> by_trigger{};  // the wins of the windows that start bonuses
  std::array<uint64_t, kTriggerClasses> hits_by_trigger{};
  std::map<std::pair<int32_t, int32_t>, uint64_t> with_line1;
};

// The tally of every stop with reel 1 at stop `a`.
// `paired`: line 1 is scored apart (see WinLaw::with_line1).
void count_from_reel1_stop(const Machine& m, const Cells& c, const Marks& k,
                           const RowLookup& lookup, int32_t enabled, bool paired, size_t a,
                           Tally& tally) {
  std::vector<Live> live;
  const size_t n_c = c[2].size(), n_b = c[1].size();
  const auto run3_of = [&](const int32_t* o, size_t b, size_t cc) {
    return c[0][a][size_t(o[0])] & c[1][b][size_t(o[1])] & c[2][cc][size_t(o[2])];
  };
  const auto pays = [&](const Live& l, size_t d, size_t e) {
    const int32_t run4 = l.run3 & c[3][d][size_t(l.rows[3])];
    return lookup.pays(l.run3, run4, run4 & c[4][e][size_t(l.rows[4])]);
  };
  for (size_t b = 0; b < n_b; ++b) {
    for (size_t cc = 0; cc < n_c; ++cc) {
      live.clear();
      for (size_t line = 0; line < m.lines.size(); ++line) {
        if ((enabled & (1 << line)) == 0) continue;
        const int32_t run3 = run3_of(m.lines[line], b, cc);
        // The shortest paying run is three, so a line with no common fruit by now is dropped
        // before the two inner loops.
        if (run3 != 0) live.push_back({m.lines[line], run3});
      }
      const Live line1{m.lines[0], paired ? run3_of(m.lines[0], b, cc) : 0};
      const uint64_t rest = c[3].size() * c[4].size();
      // No line can pay here, so all stops of reels 4 and 5 count as zero wins at once. The
      // trigger tallies hold only wins and lose nothing by the skip.
      if (live.empty() && line1.run3 == 0) {
        tally.counts[0] += rest;
        continue;
      }
      const uint8_t lead3 = k[0][a] & k[1][b] & k[2][cc];
      for (size_t d = 0; d < c[3].size(); ++d) {
        for (size_t e = 0; e < c[4].size(); ++e) {
          int32_t total = 0;
          for (const Live& l : live) total += pays(l, d, e);
          ++tally.counts[size_t(total)];
          if (line1.run3 != 0)
            if (const int32_t first = pays(line1, d, e); first > 0)
              ++tally.with_line1[{total, first}];
          if (lead3 != 0) {
            const uint8_t lead4 = lead3 & k[3][d];
            const size_t cls = trigger_class(lead3, lead4, lead4 & k[4][e]);
            tally.by_trigger[cls] += uint64_t(total);
            tally.hits_by_trigger[cls] += total > 0;
          }
        }
      }
    }
  }
}

}  // namespace

Machine machine(const MathVariant& variant) {
  Machine m;
  for (int r = 0; r < kReels; ++r) m.strips[size_t(r)] = variant.strip(r);
  m.table.assign(B::Wintable.begin(), B::Wintable.end());
  // Symbols and masks come from the shared table, the pays from the variant, matched by row index.
  for (size_t j = 0; j < m.table.size(); ++j) m.table[j].WinValue = variant.win_values[j];
  m.lines = std::span<const int32_t[kReels]>(B::winline_offsets, B::BASEGAMEMAXLINES);
  m.gc_strip = variant.gc_strip;
  m.seed_table = variant.seed_table;
  return m;
}

double WinLaw::probability(int32_t win) const {
  const auto it = counts.find(win);
  return it == counts.end() ? 0 : double(it->second) / double(stops);
}

WinLaw line_law(const Machine& m, int32_t enabled, unsigned threads, bool pair_with_line1) {
  if (pair_with_line1) enabled &= ~B::LINE1;
  const RowLookup lookup(m.table);
  const Cells cells = cells_of(m);
  const Marks marks = marks_of(m);
  const size_t n_a = cells[0].size();
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = std::min<unsigned>(threads, unsigned(n_a));
  const int32_t top_row = *std::max_element(lookup.value.begin(), lookup.value.end());
  // The largest total is the top pay on every line; a top pay of 500 on 20 lines needs 10001
  // slots, for wins 0 to 10000.
  const size_t most = size_t(top_row) * m.lines.size() + 1;
  std::vector<Tally> partial(threads, Tally{std::vector<uint64_t>(most), {}, {}, {}});
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // Stops are dealt out in strides: of four workers, number 1 takes 1, 5, 9 and so on. Each
      // writes only its own tally, so no lock is needed, but the merge must wait for the joins.
      for (size_t a = t; a < n_a; a += threads)
        count_from_reel1_stop(m, cells, marks, lookup, enabled, pair_with_line1, a, partial[t]);
    });
  }
  for (auto& w : workers) w.join();
  WinLaw law;
  for (size_t win = 0; win < most; ++win) {
    uint64_t n = 0;
    for (const auto& p : partial) n += p.counts[win];
    if (n > 0) law.counts[int32_t(win)] = n;
  }
  std::array<uint64_t, kTriggerClasses> by_trigger{};
  for (const auto& p : partial) {
    for (size_t c = 0; c < kTriggerClasses; ++c) {
      by_trigger[c] += p.by_trigger[c];
      law.hits_by_trigger[c] += p.hits_by_trigger[c];
    }
    for (const auto& [pair, n] : p.with_line1) law.with_line1[pair] += n;
  }
  double sum = 0, sum_sq = 0;
  for (const auto& [win, n] : law.counts) {
    law.stops += n;
    sum += double(win) * double(n);
    sum_sq += double(win) * double(win) * double(n);
  }
  const double total = double(law.stops);
  law.mean = sum / total;
  // Rounding can push the variance of a nearly constant win just below zero, which the floor keeps
  // out of the square root.
  law.sd = std::sqrt(std::max(0.0, sum_sq / total - law.mean * law.mean));
  law.hit_rate = 1 - law.probability(0);
  for (size_t c = 0; c < kTriggerClasses; ++c)
    law.win_by_trigger[c] = double(by_trigger[c]) / total;
  return law;
}

}  // namespace bv::game::par

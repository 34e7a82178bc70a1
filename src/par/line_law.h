#pragma once
// The exact law of a spin's line win: every combination of reel stops, each equally likely,
// scored over the enabled lines by the rules' win table, counted without sampling. Reels 1 to 3
// decide which lines can pay at all (every row's run starts at reel 1 and is three reels long or
// more), so reels 4 and 5 are only read for those lines, and a line's paying row is found from
// three per-run-length lookups instead of a walk down the table.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "src/rules/base_data.h"
#include "src/rules/math_variant.h"

namespace bv::game::par {

// Classes of what else a spin starts (see triggers.h).
inline constexpr size_t kTriggerClasses = 16;

// The reels and tables a law is computed for: a variant's (machine(), the default's by default).
struct Machine {
  std::array<std::span<const int32_t>, BaseData::BASEGAMEREELS_COUNT> strips;
  std::vector<BaseData::WinTable_Struct> table;  // the win table with the variant's values
  std::span<const int32_t[BaseData::BASEGAMEREELS_COUNT]> lines;
  std::span<const int32_t> gc_strip;         // the sixth reel
  std::span<const TABLEDEC_TAB> seed_table;  // the GC multiplier's seeds
};
Machine machine(const MathVariant& variant = MathVariants::Default());

struct WinLaw {
  std::map<int32_t, uint64_t> counts;  // total win for a bet of 1 -> stops giving it
  uint64_t stops = 0;                  // every combination of stops
  double mean = 0, sd = 0, hit_rate = 0;
  // The mean win of a spin counted only where the window starts the bonuses of class c (see
  // triggers.h; class 0, no bonus, is left at 0): what the line wins and the bonuses share.
  std::array<double, kTriggerClasses> win_by_trigger{};
  // The stops that pay something and start the bonuses of class c (class 0 left at 0).
  std::array<uint64_t, kTriggerClasses> hits_by_trigger{};
  // With `pair_with_line1`: (the enabled lines' total, line 1's pay) for every stop where line 1
  // pays, line 1 not among the enabled lines. The sixth-reel mode multiplies line 1 apart.
  std::map<std::pair<int32_t, int32_t>, uint64_t> with_line1;
  double probability(int32_t win) const;
};

// The law of the sum of the lines in `enabled` (bit n - 1 = line n), on `threads` threads.
WinLaw line_law(const Machine& m, int32_t enabled, unsigned threads = 0,
                bool pair_with_line1 = false);

}  // namespace bv::game::par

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

namespace bv::game::par {

// Classes of what else a spin starts (see triggers.h).
inline constexpr size_t kTriggerClasses = 16;

// The reels and tables a law is computed for: the game's own by default (machine()).
struct Machine {
  std::array<std::span<const int32_t>, BaseData::BASEGAMEREELS_COUNT> strips;
  std::span<const BaseData::WinTable_Struct> table;
  std::span<const int32_t[BaseData::BASEGAMEREELS_COUNT]> lines;
};
Machine machine();

struct WinLaw {
  std::map<int32_t, uint64_t> counts;  // total win for a bet of 1 -> stops giving it
  uint64_t stops = 0;                  // every combination of stops
  double mean = 0, sd = 0, hit_rate = 0;
  // The mean win of a spin counted only where the window starts the bonuses of class c (see
  // triggers.h; class 0, no bonus, is left at 0): what the line wins and the bonuses share.
  std::array<double, kTriggerClasses> win_by_trigger{};
  double probability(int32_t win) const;
};

// The law of the sum of the lines in `enabled` (bit n - 1 = line n), on `threads` threads.
WinLaw line_law(const Machine& m, int32_t enabled, unsigned threads = 0);

}  // namespace bv::game::par

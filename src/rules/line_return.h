#pragma once
// The exact line-win return that the strips and the win table imply, for reels stopping
// uniformly at random (as the travels make them over many games): every
// line sees each reel's strip with the same frequencies, so one line's distribution is the whole
// story. Used to check the simulator's counts.
#include <array>

#include "src/rules/base_data.h"

namespace bv::game {

struct LineReturn {
  // The chance that one line pays each win-table row.
  std::array<double, BaseData::kWinTableRows> row_probability{};
  double mean = 0;      // expected win of one line for a bet of 1
  double variance = 0;  // of that win
};

LineReturn exact_line_return();

}  // namespace bv::game

#pragma once
// What a weighted decision table draws, entry by entry, as Control::tabledec draws it (a draw of
// 0 to 999 stops at the first entry whose running sum passes it), and the law of a value paid.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "src/core/control.h"

namespace bv::game::par {

// (retval, chance) for every entry a draw can reach; a guard entry past 1000 gets nothing.
std::vector<std::pair<int32_t, double>> table_law(std::span<const TABLEDEC_TAB> table);

// The chance of each whole amount paid, indexed by the amount.
struct PaidLaw {
  std::vector<double> chance;
  void add(size_t amount, double p);
  double mean() const;
  double second_moment() const;
};

}  // namespace bv::game::par

/*
 * Turns a weighted table's running sums into exact chances, and keeps a paid-amount distribution
 * whose moments are plain sums over the amounts.
 */
#include "src/par/draw_law.h"

#include <algorithm>

namespace bv::game::par {

std::vector<std::pair<int32_t, double>> table_law(std::span<const TABLEDEC_TAB> table) {
  std::vector<std::pair<int32_t, double>> law;
  int32_t before = 0;
  for (const auto& e : table) {
    // Capping the sum at 1000 leaves an entry only the draws below it: percents 600 and 500 give
    // 0.6 and 0.4, and a third entry is dropped.
    const int32_t upto = std::min(before + e.percent, 1000);
    if (upto > before) law.emplace_back(e.retval, (upto - before) / 1000.0);
    before = upto;
  }
  return law;
}

void PaidLaw::add(size_t amount, double p) {
  if (amount >= chance.size()) chance.resize(amount + 1, 0.0);
  chance[amount] += p;
}

double PaidLaw::mean() const {
  double m = 0;
  for (size_t v = 0; v < chance.size(); ++v) m += double(v) * chance[v];
  return m;
}

double PaidLaw::second_moment() const {
  double m = 0;
  for (size_t v = 0; v < chance.size(); ++v) m += double(v) * double(v) * chance[v];
  return m;
}

}  // namespace bv::game::par

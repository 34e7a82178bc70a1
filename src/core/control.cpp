/*
 * Makes each decision from one random number, checking a table's sum before drawing from it.
 */
#include "src/core/control.h"

#include "engine/random/random.h"
#include "src/core/d.h"

namespace bv::game {

bool Control::valid(std::span<const TABLEDEC_TAB> list) {
  int64_t sum = 0;
  for (const auto& e : list) sum += e.percent;
  if (sum >= 1000 && !list.empty()) return true;
  D::error("decision table refused: its {0} entries sum to {1}, below 1000", list.size(), sum);
  return false;
}

int32_t Control::tabledec(std::span<const TABLEDEC_TAB> list) {
  if (!valid(list)) return list.empty() ? 0 : list.back().retval;
  int32_t r = Random::range(0, 1000);
  for (const auto& e : list) {
    // With weights 300 and 700, a draw of 450 leaves 150 after the first entry and falls below
    // zero at the second, which wins.
    r -= e.percent;
    if (r < 0) return e.retval;
  }
  return list.back().retval;  // unreachable for a valid table
}

bool Control::perdec(int32_t percent) {
  // The draw is 1 to 1000, so 0 never succeeds and 1000 always does.
  return percent >= Random::range(1, 1001);
}

}  // namespace bv::game

#include <vector>

#include "src/par/feature_value.h"
#include "src/rules/pickawin_tables.h"

namespace bv::game::par {
namespace {

using P = PickawinTables;

PaidLaw plus_one_gem(const PaidLaw& so_far, int32_t oak) {
  PaidLaw next;
  for (const auto& [kind, p] : table_law(P::table(oak)))
    for (size_t v = 0; v < so_far.chance.size(); ++v)
      if (so_far.chance[v] > 0) next.add(v + size_t(P::Values[size_t(kind)]), so_far.chance[v] * p);
  return next;
}

// One tray's total: 3, 4 or 5 gems alike (always 5 with five symbols), each gem drawn alone.
PaidLaw tray_law(int32_t oak) {
  constexpr int kFewest = 3, kMost = P::kSlots;
  PaidLaw gems{{1.0}}, tray;
  for (int n = 1; n <= kMost; ++n) {
    gems = plus_one_gem(gems, oak);
    const double p_count = oak == 5 ? (n == kMost) : n >= kFewest ? 1.0 / (kMost - kFewest + 1) : 0;
    for (size_t v = 0; v < gems.chance.size(); ++v) tray.add(v, gems.chance[v] * p_count);
  }
  return tray;
}

}  // namespace

std::vector<double> pickawin_thresholds(int32_t oak) {
  const PaidLaw tray = tray_law(oak);
  std::vector<double> worth{tray.mean()};  // the last tray, taken as it comes
  for (int32_t k = 1; k < oak + 2; ++k) {
    double w = 0;
    for (size_t v = 0; v < tray.chance.size(); ++v)
      w += tray.chance[v] * std::max(double(v), worth.back());
    worth.push_back(w);
  }
  worth.pop_back();  // the first tray's own worth is the feature's, not a threshold
  return worth;
}

PaidLaw pickawin_law(int32_t oak, Play play) {
  const PaidLaw tray = tray_law(oak);
  const std::vector<double> going_on = pickawin_thresholds(oak);
  const int32_t trays = oak + 2;
  PaidLaw paid;
  double reach = 1;  // the chance that this tray is dropped
  for (int32_t t = 0; t < trays; ++t) {
    const size_t left = size_t(trays - 1 - t);  // trays that would follow
    double leave = 0;
    for (size_t v = 0; v < tray.chance.size(); ++v) {
      const bool take = left == 0 || play == Play::fast_auto || double(v) >= going_on[left - 1];
      if (take)
        paid.add(v, reach * tray.chance[v]);
      else
        leave += tray.chance[v];
    }
    reach *= leave;
  }
  return paid;
}

}  // namespace bv::game::par

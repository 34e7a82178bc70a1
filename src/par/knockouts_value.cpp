#include <unordered_map>

#include "src/par/feature_value.h"
#include "src/rules/knockouts_tables.h"

namespace bv::game::par {
namespace {

using K = KnockoutsTables;
constexpr size_t kAwards = size_t(K::NUMKNOCKOWINS);
using AwardLaw = std::array<double, kAwards>;  // the chance that each award is the one paid

double worth(const AwardLaw& law) {
  double w = 0;
  for (size_t i = 0; i < kAwards; ++i) w += law[i] * K::Awards[i];
  return w;
}

class Knockouts {
 public:
  explicit Knockouts(Play play) : play_(play) {
    for (const auto& [award, p] : table_law(K::Feature_oak)) weight_[size_t(award)] += p;
  }

  // The award lit by a scatter over `mask`: a knocked-out award is drawn again, so the rest keep
  // their relative weights.
  AwardLaw lit(int32_t mask) const {
    AwardLaw law{};
    double in = 0;
    for (size_t i = 0; i < kAwards; ++i) in += (mask >> i & 1) ? weight_[i] : 0;
    for (size_t i = 0; i < kAwards; ++i) law[i] = (mask >> i & 1) ? weight_[i] / in : 0;
    return law;
  }

  // What is paid from a scatter over `mask` with `left` knockouts in hand.
  const AwardLaw& paid(int32_t mask, int32_t left) {
    const int32_t key = mask * 8 + left;
    if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
    AwardLaw out{};
    const AwardLaw now = lit(mask);
    for (size_t i = 0; i < kAwards; ++i) {
      if (now[i] == 0) continue;
      const int32_t rest = mask & ~(1 << i);
      // Spending the last knockout lights one more award, which is paid whatever it is.
      const AwardLaw on = left == 1 ? lit(rest) : paid(rest, left - 1);
      const bool take =
          play_ == Play::fast_auto ? K::Awards[i] >= K::kFastTake : K::Awards[i] >= worth(on);
      if (take) {
        out[i] += now[i];
      } else {
        for (size_t j = 0; j < kAwards; ++j) out[j] += now[i] * on[j];
      }
    }
    return memo_.emplace(key, out).first->second;
  }

 private:
  Play play_;
  AwardLaw weight_{};
  std::unordered_map<int32_t, AwardLaw> memo_;
};

}  // namespace

PaidLaw knockouts_law(int32_t oak, Play play) {
  Knockouts k(play);
  const AwardLaw& law = k.paid(K::kAllAwards, oak);
  PaidLaw paid;
  for (size_t i = 0; i < kAwards; ++i) paid.add(size_t(K::Awards[i]), law[i]);
  return paid;
}

}  // namespace bv::game::par

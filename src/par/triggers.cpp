/*
 * Reduces each reel to the share of its stops that shows each mark value, then sums over the 4^5 =
 * 1024 combinations of those values instead of over every combination of stops. Multiplying the
 * five shares is right only because the reels stop independently.
 */
#include "src/par/triggers.h"

namespace bv::game::par {

using B = BaseData;

Marks marks_of(const Machine& m) {
  Marks marks;
  for (size_t r = 0; r < marks.size(); ++r) {
    const auto strip = m.strips[r];
    for (size_t stop = 0; stop < strip.size(); ++stop) {
      uint8_t mark = 0;
      for (size_t row = 0; row < 3; ++row) {
        // The strip is a ring: with 40 symbols, stop 39 shows positions 39, 0 and 1.
        const int32_t s = strip[(stop + row) % strip.size()];
        mark |= (B::matches(s, B::SYM_FEAT) ? kFeatureMark : 0) |
                (B::matches(s, B::SYM_TOPGAME) ? kTopGameMark : 0);
      }
      marks[r].push_back(mark);
    }
  }
  return marks;
}

std::array<double, kTriggerClasses> trigger_law(const Machine& m) {
  const Marks marks = marks_of(m);
  constexpr size_t kKinds = 4;  // no mark, feature, top game, both
  std::array<std::array<double, kKinds>, B::BASEGAMEREELS_COUNT> kind{};
  for (size_t r = 0; r < marks.size(); ++r)
    for (uint8_t mark : marks[r]) kind[r][mark] += 1.0 / double(marks[r].size());
  std::array<double, kTriggerClasses> law{};
  for (size_t combo = 0; combo < kKinds * kKinds * kKinds * kKinds * kKinds; ++combo) {
    std::array<uint8_t, B::BASEGAMEREELS_COUNT> k{};
    double p = 1;
    // Reads combo as base-4 digits, first reel lowest: 6 gives k[0] = 2, k[1] = 1 and zeros.
    for (size_t r = 0, c = combo; r < k.size(); ++r, c /= kKinds) {
      k[r] = uint8_t(c % kKinds);
      p *= kind[r][k[r]];
    }
    const uint8_t lead3 = k[0] & k[1] & k[2], lead4 = lead3 & k[3], lead5 = lead4 & k[4];
    law[trigger_class(lead3, lead4, lead5)] += p;
  }
  return law;
}

}  // namespace bv::game::par

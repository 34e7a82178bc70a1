#pragma once
// Which bonuses a window starts: the feature select and the top game each need their symbol in
// view on reels 1, 2 and 3 at least (3, 4 or 5 leading reels). A window's two trigger lengths are
// one class of 16 (feature length * 4 + top-game length, each 0 for none or 1 to 3 for 3 to 5),
// which lets the line law keep its wins apart by what else the spin starts.
#include <array>
#include <cstdint>
#include <vector>

#include "src/par/line_law.h"

namespace bv::game::par {

inline constexpr uint8_t kFeatureMark = 1, kTopGameMark = 2;

// [reel][stop]: the marks of the bonus symbols in that stop's window.
using Marks = std::array<std::vector<uint8_t>, BaseData::BASEGAMEREELS_COUNT>;
Marks marks_of(const Machine& m);

// The class of a window whose reels 1-3, 1-4 and 1-5 all show the marks in lead3, lead4, lead5.
constexpr size_t trigger_class(uint8_t lead3, uint8_t lead4, uint8_t lead5) {
  const auto length = [&](uint8_t mark) {
    return (lead3 & mark) ? 1 + ((lead4 & mark) != 0) + ((lead5 & mark) != 0) : 0;
  };
  return size_t(length(kFeatureMark) * 4 + length(kTopGameMark));
}
constexpr int32_t feature_oak(size_t c) {
  return c / 4 ? int32_t(c / 4) + 2 : 0;
}
constexpr int32_t top_game_oak(size_t c) {
  return c % 4 ? int32_t(c % 4) + 2 : 0;
}

// The chance of each class, the reels stopping uniformly and alone.
std::array<double, kTriggerClasses> trigger_law(const Machine& m);

}  // namespace bv::game::par

#pragma once
// Pick-a-win's fixed tables: the five gem kinds' values and the draw of a gem's kind for 3, 4
// and 5 feature symbols. The feature (PickawinFeaturePreFab) and the exact report read them.
#include <array>
#include <cstdint>

#include "src/core/control.h"

namespace bv::game {

struct PickawinTables {
  static constexpr int kSlots = 5;
  static constexpr std::array<int32_t, kSlots> Values{5, 10, 15, 50, 100};
  using GemTable = std::array<TABLEDEC_TAB, kSlots>;
  static constexpr GemTable Feature_3oak{{{0, 360}, {1, 350}, {2, 250}, {3, 30}, {4, 10}}};
  static constexpr GemTable Feature_4oak{{{0, 325}, {1, 300}, {2, 300}, {3, 50}, {4, 25}}};
  static constexpr GemTable Feature_5oak{{{0, 200}, {1, 200}, {2, 200}, {3, 200}, {4, 200}}};

  static constexpr const GemTable& table(int32_t oak) {
    return by_oak(oak, Feature_3oak, Feature_4oak, Feature_5oak);
  }
};

}  // namespace bv::game

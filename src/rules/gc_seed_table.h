#pragma once
// The GC multiplier's seed table: the multiplier drawn (6 to 18) when it is seeded again. The
// first thirteen entries sum to 1000; the last is never drawn. The base game's presentation and
// the exact report read it.
#include <array>

#include "src/core/control.h"

namespace bv::game {

struct GoldenCherryTables {
  static constexpr std::array<TABLEDEC_TAB, 14> goldencherry_seedtbl{{
      {6, 150},
      {7, 150},
      {8, 150},
      {9, 150},
      {10, 100},
      {11, 100},
      {12, 50},
      {13, 50},
      {14, 20},
      {15, 20},
      {16, 20},
      {17, 20},
      {18, 20},
      {6, 1000},
  }};
};

}  // namespace bv::game

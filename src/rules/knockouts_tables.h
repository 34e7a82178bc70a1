#pragma once
// Knockouts' fixed tables: the fourteen awards, the draw of the award lit (the same for 3, 4 and
// 5 feature symbols) and the award fast auto-play takes. The feature (KnockoutsFeaturePreFab)
// and the exact report read them.
#include <array>
#include <cstdint>

#include "src/core/control.h"

namespace bv::game {

struct KnockoutsTables {
  static constexpr int32_t NUMKNOCKOWINS = 14;
  static constexpr int32_t kAllAwards = (1 << NUMKNOCKOWINS) - 1;
  static constexpr int32_t kFastTake = 250;  // fast auto-play takes the first award this high
  static constexpr std::array<int32_t, NUMKNOCKOWINS> Awards{10,  15,  20,  25,  50,   100,  150,
                                                             200, 250, 500, 750, 1000, 2500, 5000};
  static constexpr std::array<TABLEDEC_TAB, NUMKNOCKOWINS> Feature_oak{{{0, 250},
                                                                        {1, 250},
                                                                        {2, 150},
                                                                        {3, 117},
                                                                        {4, 50},
                                                                        {5, 50},
                                                                        {6, 50},
                                                                        {7, 50},
                                                                        {8, 10},
                                                                        {9, 10},
                                                                        {10, 10},
                                                                        {11, 1},
                                                                        {12, 1},
                                                                        {13, 1}}};
};

}  // namespace bv::game

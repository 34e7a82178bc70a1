#pragma once
// The feature select's draw of the feature awarded: pick-a-win, the jewel train or knockouts
// (the fourth entry closes the table and is never drawn). FeatureSelect and the exact report
// read it.
#include <array>

#include "src/core/control.h"

namespace bv::game {

struct FeatureSelectTables {
  static constexpr std::array<TABLEDEC_TAB, 4> What_Feature{
      {{0, 330}, {1, 330}, {2, 340}, {0, 1000}}};
};

}  // namespace bv::game

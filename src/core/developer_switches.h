#pragma once
// Developer switches, off in the game: fast auto-play and the statistics file. The base game,
// the features and the core's statistics file all read them here.
#include "engine/core/statics.h"

namespace bv::game {

struct DeveloperSwitches {
  // Games start, pay and collect by themselves without waits or charges.
  static inline bool InFastAuto = false;
  // Write the statistics file "/data.txt" in the data folder.
  static inline bool InPrint = false;

  static void reset() { InFastAuto = InPrint = false; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

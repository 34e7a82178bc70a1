#pragma once
// Developer switches, off in the game. The base game exposes them as BaseGame::InFastAuto and
// BaseGame::InPrint; they live here so the core's statistics file can read them.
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

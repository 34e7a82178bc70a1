#pragma once
// FeatureSelect (interim): the pick-a-box feature select's face towards the base game while the
// features are waiting for their own piece of work. Until then no feature ever starts:
// GotFeature always answers "no feature", so the flow runs straight on to the gamble offer.
#include "engine/core/statics.h"
namespace bv::game {

class FeatureSelect {
 public:
  static inline bool Playing = false;

  // True: no feature was triggered (the flow goes on in the same frame).
  static bool GotFeature() { return true; }
  static void reset() { Playing = false; }
  static inline const StaticReset registered_reset{&reset};
};

}  // namespace bv::game

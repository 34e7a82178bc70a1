/*
 * Gives each flow state a printable name, with a fallback for values outside the enum.
 */
#include "src/core/flow_state.h"

namespace bv::game {

const char* flow_state_name(FlowState s) {
  // Indexed by the enum's value, so the order must match FlowState.
  static const char* names[] = {"ZCAINIT",     "ZCA",        "LOCKIN",     "GSTART",
                                "WAITSTART",   "STDONE",     "SPINNING",   "STOPPED",
                                "REELWIN",     "DOFEATURE1", "DOFEATURE2", "GAMBLEINIT",
                                "GAMBLEORNOT", "GAMBLE",     "GAMBLING",   "TMNATE"};
  return (s >= 0 && s <= TMNATE) ? names[s] : "UNKNOWN";
}

}  // namespace bv::game

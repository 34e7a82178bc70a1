#pragma once
// The sixteen states of one game cycle, held in Gen::Flow.
#include <cstdint>

namespace bv::game {

enum FlowState : int32_t {
  ZCAINIT = 0,
  ZCA = 1,
  LOCKIN = 2,
  GSTART = 3,
  WAITSTART = 4,
  STDONE = 5,
  SPINNING = 6,
  STOPPED = 7,
  REELWIN = 8,
  DOFEATURE1 = 9,
  DOFEATURE2 = 10,
  GAMBLEINIT = 11,
  GAMBLEORNOT = 12,
  GAMBLE = 13,
  GAMBLING = 14,
  TMNATE = 15,
};

const char* flow_state_name(FlowState s);

}  // namespace bv::game

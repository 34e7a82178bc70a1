#pragma once
// The sixteen states of one game cycle, held in Gen::Flow. BaseGame runs the handler of the
// current state each frame while nothing holds the flow.
#include <cstdint>

namespace bv::game {

enum FlowState : int32_t {
  ZCAINIT = 0,       // checks the credit: none (and no free games) goes to ZCA, else on to LOCKIN
  ZCA = 1,           // no credit: offers help, payout and the shop, then back to ZCAINIT
  LOCKIN = 2,        // the game is locked in: on to GSTART
  GSTART = 3,        // win meter 0, a GC reseed when the multiplier is 0, the hold offer
  WAITSTART = 4,     // polls the panel; Start once the credit covers the stake
  STDONE = 5,        // stake to the pots, stake taken (or a free game), reels set spinning
  SPINNING = 6,      // waits until every reel has stopped
  STOPPED = 7,       // no handler: a stray state stops the frame
  REELWIN = 8,       // starts the reel-win routine (GC bump, lines shown and paid)
  DOFEATURE1 = 9,    // asks the top game whether it starts
  DOFEATURE2 = 10,   // asks the feature select whether it starts
  GAMBLEINIT = 11,   // with a win, offers the gamble; without, on to TMNATE
  GAMBLEORNOT = 12,  // Start banks the win, auto-start gambles it
  GAMBLE = 13,       // no handler
  GAMBLING = 14,     // waits for the gamble to settle into the bank
  TMNATE = 15,       // statistics and level points, then back to ZCAINIT
};

const char* flow_state_name(FlowState s);

}  // namespace bv::game

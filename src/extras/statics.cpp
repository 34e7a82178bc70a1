/*
 * Calls the three resets in turn and touches no other state itself.
 */
#include "src/extras/statics.h"

#include "src/extras/free_games.h"
#include "src/extras/gamble.h"
#include "src/extras/gc_multiplier.h"

namespace bv::game {

void reset_extras_statics() {
  FreeGames::reset();
  GCMultiplier::reset();
  Gamble::reset();
}

}  // namespace bv::game

/*
 * Resets the statics of the base game's data, reels and game class together.
 */
#include "src/basegame/statics.h"

#include "src/basegame/base_data.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"

namespace bv::game {

void reset_basegame_statics() {
  BaseData::reset();
  BaseReels::reset();
  BaseGame::reset();
}

}  // namespace bv::game

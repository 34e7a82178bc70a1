#pragma once
// The big-win celebration of the game scene, "BigWin" over the reels: under "BigWinDisplay" the
// banner with its title and amount, the coin shower and the pop-up, given to the BigWin
// component on the object.
#include "engine/core/game_object.h"

namespace bv::game {

void build_big_win(GameObject& root);

}  // namespace bv::game

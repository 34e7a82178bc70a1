#pragma once
// The gamble board of the game scene, built under the "Gamble" object: the board that slides in
// over the reels, the twelve card backs in a ring ("Board/CardBacks/CardBack0" … 11) with the
// ring light, the history row ("Board/History/CardHist0" … 9), the five win panels and the
// stake label, all from the "Cards" atlas at the cabinet layout's places. Gives the Gamble
// component on the object its references; its sounds come from wire_game_scene_sounds.
#include "engine/core/game_object.h"

namespace bv::game {

void build_gamble_board(GameObject& gamble);

}  // namespace bv::game

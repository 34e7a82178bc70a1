#pragma once
// Gives every sound field of the built game scene its synthesised clip (made on first use).
#include "engine/core/game_object.h"

namespace bv::game {

void wire_game_scene_sounds(GameObject& root);

}  // namespace bv::game

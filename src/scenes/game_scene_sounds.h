#pragma once
// Gives every sound field of the built game scene its synthesised clip (made on first use).
#include "engine/core/game_object.h"

namespace bv::game {

void wire_game_scene_sounds(GameObject& root);
// The same for the feature select and the feature objects at or below `object` (the prefabs
// wire themselves as they are made).
void wire_feature_sounds(GameObject& object);

}  // namespace bv::game

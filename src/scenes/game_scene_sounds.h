#pragma once
// Gives every sound field of the built game scene its synthesised clip (made on first use).
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"

namespace bv::game {

void wire_game_scene_sounds(GameObject& root);
// The synthesised clip of that name (made on first use); null, with a warning, when none is.
ClipRef game_scene_clip(std::string_view name);
// The same for the feature select and the feature objects at or below `object` (the prefabs
// wire themselves as they are made).
void wire_feature_sounds(GameObject& object);

}  // namespace bv::game

#pragma once
// Gives every sound field of the built game scene its synthesised clip (made on first use).
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"

namespace bv::game {

void wire_game_scene_sounds(GameObject& root);
// The clip of that name, the sounds made first when they are not yet; null (and a warning) for
// a name that is never made.
ClipRef scene_clip(std::string_view name);

}  // namespace bv::game

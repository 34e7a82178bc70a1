#pragma once
// The game scene's message displays and options: the banner scroll over the reels, the comms
// label's slide, and the options panel with its toggle and two volume knobs.
#include "engine/core/game_object.h"

namespace bv::game {

void build_banner_and_options(GameObject& root);

}  // namespace bv::game

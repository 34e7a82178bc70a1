#pragma once
// The console's `state` field of the level map: "level_map" (null outside the game scene;
// whether it is out, the scroll's Delta of its Strips, whether it is moving, and the pins).
#include "engine/console/console.h"

namespace bv::game {

void register_map_console(Console& console);

}  // namespace bv::game

#pragma once
// The top game's field of the console's `state` line: "topgame" (the wheel's state, angle,
// speed, the chosen segment and stop, the symbols that started it).
#include "engine/console/console.h"

namespace bv::game {

void register_top_game_console(Console& console);

}  // namespace bv::game

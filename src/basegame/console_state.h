#pragma once
// The base game's fields on the headless console's `state` line, and the test placement
// command `frig REEL ROW`, which works when the game scene was built with the placement on
// (GameSceneSettings::InFrig, the executable's --frig).
#include <string>

#include "engine/console/console.h"

namespace bv::game {

// The symbol's name as the console shows it ("RED7", "WILD", "BLANK", ...), by its image.
std::string symbol_name(int32_t symbol);

void register_game_console(Console& console);

}  // namespace bv::game

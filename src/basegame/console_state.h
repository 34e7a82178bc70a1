#pragma once
// The base game's fields on the headless console's `state` line, and the test placement
// command `frig REEL ROW`, which works when the game scene was built with the placement on
// (GameSceneSettings::InFrig, the executable's --frig).
#include <string>

#include "engine/console/console.h"
#include "src/rules/base_data.h"  // symbol_name, the names the console shows

namespace bv::game {

void register_game_console(Console& console);

}  // namespace bv::game

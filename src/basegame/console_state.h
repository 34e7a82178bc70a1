#pragma once
// The base game's fields on the headless console's `state` line, and the test placement
// command `frig REEL ROW` (only when the test placement is enabled).
#include <string>

#include "engine/console/console.h"

namespace bv::game {

// The symbol's name as the console shows it ("RED7", "WILD", "BLANK", ...), by its image.
std::string symbol_name(int32_t symbol);

// Adds the fields; with `frig` also the command (and the game scene's reels enable it).
void register_game_console(Console& console, bool frig);

}  // namespace bv::game

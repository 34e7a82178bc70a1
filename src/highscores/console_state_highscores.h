#pragma once
// The console's view of the high-score scene: the state field "highscores".
#include "engine/console/console.h"

namespace bv::game {

void register_highscores_console(Console& console);

}  // namespace bv::game

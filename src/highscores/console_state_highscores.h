#pragma once
// The console's view of the high-score scene: the state field "highscores" (which table, page,
// highlight, the shown rows, the name being typed, the name-entry state, ServerFound) and the
// command "key NAME" that taps a key of the on-screen keyboard.
#include "engine/console/console.h"

namespace bv::game {

void register_highscores_console(Console& console);

}  // namespace bv::game

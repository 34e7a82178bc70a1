#pragma once
// The console's `recall N`: the N-th latest finished game (1 = the latest) printed as one JSON
// object, as the recall view shows it; and the view's state (`recall`: showing, the game shown).
#include "engine/console/console.h"

namespace bv::game {

void register_recall_console(Console& console);

}  // namespace bv::game

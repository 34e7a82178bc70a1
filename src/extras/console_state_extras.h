#pragma once
// The extras' field of the console's `state` line: "gamble" (whether the board is showing, the
// entry win, the amount at stake, the uncovered card and the stored history).
#include "engine/console/console.h"

namespace bv::game {

void register_extras_console(Console& console);

}  // namespace bv::game

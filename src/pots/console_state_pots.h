#pragma once
// The pots' fields of the console's `state` line: "pots" (per pot the shown and the server value,
// and the granted pot) and "vtp" (the stake collected since the last successful refresh).
#include "engine/console/console.h"

namespace bv::game {

void register_pots_console(Console& console);

}  // namespace bv::game

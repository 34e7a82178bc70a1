#pragma once
// The cabinet's fields of the console's `state` line: the banner, the comms line and the
// volumes.
#include "engine/console/console.h"

namespace bv::game {

void add_cabinet_console_state(Console& console);

}  // namespace bv::game

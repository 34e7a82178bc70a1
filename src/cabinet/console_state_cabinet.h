#pragma once
// The cabinet's fields of the console's `state` line: the banner, the comms line and the
// volumes.
#include "engine/console/console.h"

namespace bv::game {

void register_cabinet_console(Console& console);

}  // namespace bv::game

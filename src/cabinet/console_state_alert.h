#pragma once
// The alert box's field of the console's `state` line: "alert" (whether a box is up, its title
// and the last answer).
#include "engine/console/console.h"

namespace bv::game {

void register_alert_console(Console& console);

}  // namespace bv::game

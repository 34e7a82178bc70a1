#pragma once
// The console's `state` field of the sliding glass: "glass" (the slide position and whether
// the last automatic slide has arrived).
#include "engine/console/console.h"

namespace bv::game {

void register_glass_console(Console& console);

}  // namespace bv::game

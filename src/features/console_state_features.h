#pragma once
// The features' field of the console's `state` line: "feature" (whether a feature select is on,
// its trigger count and boxes, and the feature in play: its name, phase and what it offers — the
// gems on the tray, the awards left and the knockouts, the carts' positions and cargo).
#include "engine/console/console.h"

namespace bv::game {

void register_features_console(Console& console);

}  // namespace bv::game

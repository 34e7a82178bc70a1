#pragma once
// The adverts' fields on the headless console's `state` line ("adverts", "shop", "free_credit")
// and the command `date YYYY-MM-DD` (or `date` alone for the real date), which moves the
// calendar and works out the day's free credit as a launch on that day would.
#include "engine/console/console.h"

namespace bv::game {

void register_adverts_console(Console& console);

}  // namespace bv::game

#pragma once
// Free credit at the start of the game scene: the day's waiting free credit, or on the very first
// run the welcome gift. Interim while the free-credit pop-up and the daily free credit are
// waiting for their own piece of work: when no "FreeCredit" pop-up resource exists the amount is
// granted one frame later with the flow held meanwhile, as the pop-up would when it ends.
#include <cstdint>

#include "engine/core/routine.h"

namespace bv::game {

// Holds the flow for a frame, then grants `amount` (GrantFreeCredit) and releases the flow.
Routine CreditWithoutPopup(int32_t amount);

}  // namespace bv::game

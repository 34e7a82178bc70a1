#pragma once
// Free credit at the start of the game scene: the day's waiting free credit, or on the very first
// run the welcome gift. Interim while the free-credit pop-up and the daily free credit are
// waiting for their own piece of work: the waiting amount is read (and cleared) here, and when no
// "FreeCredit" pop-up resource exists the amount is credited one frame later with the flow held
// meanwhile, as the pop-up would.
// The first-run gift is given once per device (First::FirstRunGiftRecorded).
#include <cstdint>

#include "engine/core/routine.h"

namespace bv::game {

// The stored "FreeCredit"; with `Clear` it is set to 0 and saved.
int32_t GetFreeCredit(bool Clear);
// Holds the flow for a frame, then credits `amount` and releases the flow.
Routine CreditWithoutPopup(int32_t amount);

}  // namespace bv::game

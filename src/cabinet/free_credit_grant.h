#pragma once
// The free credit that waits for the player (the day's "FreeCredit", or on the very first run the
// welcome gift) and its grant. The grant credits the amount and records it as given ("FreeCredit"
// cleared, "FirstRun" set) in ONE save of the secured store: a crash before it leaves the credit
// waiting for the next launch, a crash after it has given it once. Whoever shows the grant (the
// free-credit pop-up when it ends, or the base game at once without one) calls GrantFreeCredit.
// The welcome gift is the device's once (First::FirstRunGiftRecorded), whatever happens to the
// saved game.
#include <cstdint>

namespace bv::game {

// What a grant would give now: `first_run_gift` while "FirstRun" is 0, else the stored
// "FreeCredit" (0 when nothing waits).
int32_t WaitingFreeCredit(int32_t first_run_gift);
// Credits `amount` and records the free credit as given, in one save.
void GrantFreeCredit(int32_t amount);

}  // namespace bv::game

#pragma once
// Whether the gamble is waiting for a pick: any of its choice lamps lit or flashing. The panel
// swaps its hold row for the gamble row then, and the desktop keys switch to the gamble's.
namespace bv::game {

bool gamble_lamps_on();

}  // namespace bv::game

/*
 * Scans the lamps of kGambleButtons and stops at the first that isn't OFF.
 */
#include "src/scenes/gamble_lamps.h"

#include "src/cabinet/buttons.h"
#include "src/extras/gamble_picks.h"

namespace bv::game {

bool gamble_lamps_on() {
  for (Button b : kGambleButtons) {
    if (Buttons::LampState(b) != FlashState::OFF) return true;
  }
  return false;
}

}  // namespace bv::game

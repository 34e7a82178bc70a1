#include "src/scenes/gamble_lamps.h"

#include "src/cabinet/buttons.h"

namespace bv::game {

bool gamble_lamps_on() {
  for (Button b : {Button::GamRed, Button::GamBlack, Button::GamJQKA, Button::GamKA, Button::GamA,
                   Button::GamCollect}) {
    if (Buttons::LampState(b) != FlashState::OFF) return true;
  }
  return false;
}

}  // namespace bv::game

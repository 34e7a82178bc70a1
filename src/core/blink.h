#pragma once
// The game's one blink: a phase that toggles every `flashspeed` seconds of game time. Gen's
// free-running flash, the panel's lamps, each meter's label and the gamble's win panel step one
// each.
#include "engine/core/clock.h"

namespace bv::game {

struct Blink {
  double flashtime = 0;     // game time of the next toggle
  float flashspeed = 0;     // seconds between toggles
  bool flashphase = false;  // a meter's number is shown while it is true

  // Starts over: the first toggle is due now, from phase false.
  void restart(float every) {
    flashtime = Time::time();
    flashspeed = every;
    flashphase = false;
  }
  // When a toggle is due: the next one `flashspeed` from now, the phase toggled, true.
  bool step() {
    if (!Time::reached(flashtime)) return false;
    flashtime = Time::time() + flashspeed;
    flashphase = !flashphase;
    return true;
  }
};

}  // namespace bv::game

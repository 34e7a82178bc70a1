#pragma once
// The game's one blink: a phase that toggles every `period` seconds of game time. Gen's
// free-running flash, the panel's lamps, each meter's label and the gamble's win panel step one
// each; the classes keep their own names for its fields as references.
#include "engine/core/clock.h"

namespace bv::game {

struct Blink {
  double due = 0;    // game time of the next toggle
  float period = 0;  // seconds between toggles
  bool phase = false;

  // Starts over: the first toggle is due now, from phase false.
  void restart(float every) {
    due = Time::time();
    period = every;
    phase = false;
  }
  // When a toggle is due: the next one `period` from now, the phase toggled, true.
  bool step() {
    if (!Time::reached(due)) return false;
    due = Time::time() + period;
    phase = !phase;
    return true;
  }
};

}  // namespace bv::game

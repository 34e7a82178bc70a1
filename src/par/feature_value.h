#pragma once
// Each bonus feature's exact value, in units of the bet per line, for 3, 4 and 5 feature symbols:
// under the rules fast auto-play follows and under the best play (the choices that maximise the
// expected win, found by dynamic programming over the exact laws of the draws).
#include <array>
#include <cstdint>
#include <vector>

#include "src/par/draw_law.h"

namespace bv::game::par {

enum class Play { fast_auto, best };

// Pick-a-win: oak + 2 trays of 3 to 5 gems (five with five symbols); the last tray is taken.
// Fast auto-play takes the first; best play takes a tray worth at least what the trays left are
// worth on average when played best.
PaidLaw pickawin_law(int32_t oak, Play play);
// Best play's thresholds: element k - 1 is what k trays still to come are worth played best, the
// least a tray must hold to be taken ahead of them (k from 1 to oak + 1).
std::vector<double> pickawin_thresholds(int32_t oak);

// Knockouts: `oak` knockouts; a lit award is taken or knocked out, the remaining awards keep their
// relative weights, and the award lit once the knockouts are spent is paid. Fast auto-play takes
// the first award of 250 or more; best play takes an award worth at least what going on is.
PaidLaw knockouts_law(int32_t oak, Play play);

// The jewel train's timing: the carts load in turn (0.48 s apart, 2.25 s after the third), a load
// waits for its cart to run off the end of the track, and the 21 s end the ride. The cart's speed
// and the track's length decide when a cart runs off; the timeline is worked out in continuous
// time from those (the frame steps of 1/60 s are left out).
struct TrainEvent {
  double at = 0;  // seconds after the ride starts
  int32_t cart = 0;
  bool load = true;  // false: the cart runs off the end and is empty
};
struct TrainTimeline {
  double track_length = 0, speed = 0;
  std::vector<TrainEvent> events;
};
TrainTimeline train_timeline(double track_length, double speed);
TrainTimeline game_train_timeline();  // the game's track and cart speed

// Jewel train: fast auto-play stops the train once three carts are loaded (at once, before any
// moves). Best play watches every cart's gems and presses Take-it when what the carts hold is worth
// at least what riding on is; pressing stops every cart at its stopping point (one past it stands)
// and pays all three, so a press pays exactly the gems on board at that moment.
PaidLaw jewel_train_law(int32_t oak, Play play, const TrainTimeline& timeline);

}  // namespace bv::game::par

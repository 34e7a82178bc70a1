#pragma once
// The count-up that pays an award into a meter (the win meter's TranferToWin, the free-games
// award): the new value is stored and saved once at the start, then the label counts towards it
// every fifth frame with a rising chink, in steps of 1000, 100, 50, 10 or 1 chosen from what is
// left, ends exactly on the new value, and the meter blinks for 0.9 s with the till sound. In
// the fast test mode the award is added at once. A press of Start during the count shows the new
// value at once and ends it (the press is taken).
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/entity.h"
#include "engine/core/routine.h"
#include "src/cabinet/meter.h"

namespace bv::game {

// Start it with the caller's start_routine, or co_await it. Ends at once if the meter goes.
Routine CountUp(Weak<StoredMeter> meter, int32_t total, ClipRef chink, ClipRef till);
// The same count-up for an amount the meter holds already (stored by the caller, in the save of
// whatever else goes with it): the label counts from `from` up to the meter's value.
Routine ShowCountUp(Weak<StoredMeter> meter, int32_t from, ClipRef chink, ClipRef till);

// The step from `left` still to count: the margins keep the count from passing the target.
int32_t count_up_step(int32_t left);

}  // namespace bv::game

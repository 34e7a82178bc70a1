/*
 * Moves an award into a meter, then animates the label up to it. CountUp changes the meter's value
 * before it returns the routine, so the award does not depend on the animation reaching its end.
 * ShowCountUp changes only what is seen and heard, and watches the Start flag in Buttons::Inputs
 * between steps.
 */
#include "src/cabinet/count_up.h"

#include <utility>

#include "src/cabinet/buttons.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/sounds.h"
#include "src/core/developer_switches.h"
#include "src/rules/base_data.h"

namespace bv::game {

namespace {

constexpr int kFramesPerStep = 5;

// A press of Start (taken) finishes the count at once.
bool start_taken() {
  bool& start = Buttons::Inputs[static_cast<size_t>(Button::Start)];
  return std::exchange(start, false);
}

}  // namespace

// For example, 1100 left steps by 1000, then 50, then 10 four times, then 1 ten times. At 0 it
// still returns 1, which carries ShowCountUp past its target and ends the loop.
int32_t count_up_step(int32_t left) {
  if (left >= 1100) return 1000;
  if (left >= 110) return 100;
  if (left >= 60) return 50;
  if (left >= 15) return 10;
  return 1;
}

Routine CountUp(Weak<StoredMeter> meter, int32_t total, ClipRef chink, ClipRef till) {
  if (!meter) return {};
  const int32_t from = meter->Value;
  if (DeveloperSwitches::InFastAuto) {
    meter->adjust(total);
    return {};
  }
  meter->adjust(total, false);
  return ShowCountUp(std::move(meter), from, std::move(chink), std::move(till));
}

Routine ShowCountUp(Weak<StoredMeter> meter, int32_t from, ClipRef chink, ClipRef till) {
  if (!meter) co_return;
  if (DeveloperSwitches::InFastAuto) {
    meter->show_value();
    co_return;
  }
  const int32_t target = meter->Value;
  int32_t showval = from;
  float pitch = 1.0f;
  while (showval <= target) {
    meter->show(showval);
    Sounds::PlaySFX(chink, pitch + 0.9f);
    pitch += 0.004f;
    showval += count_up_step(target - showval);
    bool cut = false;
    for (int frame = 0; frame < kFramesPerStep && !(cut = start_taken()); ++frame)
      co_await next_frame();
    // The meter may have gone during the waits, so it is tested again before use.
    if (!meter) co_return;
    if (cut) {
      meter->show(target);
      Sounds::StopSFX();
      co_return;
    }
  }
  Sounds::StopSFX();
  meter->flash(0.1f, true);
  Sounds::PlaySFX(till, 1.0f);
  co_await seconds(0.9);
  if (meter) meter->flash(0, false);
}

}  // namespace bv::game

#include "engine/widgets/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/clock.h"

namespace bv {
namespace {
// Frame steps are float seconds; sums of them land a hair either side of a whole duration.
constexpr double kEpsilon = 1e-5;
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float Tween::ease(Easing easing, float t) {
  switch (easing) {
    case Easing::Linear:
      break;
    case Easing::EaseIn:
      return 1 - std::sin(0.5f * kPi * (1 - t));
    case Easing::EaseOut:
      return std::sin(0.5f * kPi * t);
    case Easing::EaseInOut:
      return t - std::sin(2 * kPi * t) / (2 * kPi);
  }
  return t;
}

void Tween::play(bool forward) {
  direction_ = forward ? 1 : -1;
  playing_ = true;
  wait_ = delay;
  played_frame_ = Time::frame_count();
  set_idle(false);
}

void Tween::reset_to_beginning() {
  sample(direction_ > 0 ? 0.0f : 1.0f);
}

void Tween::sample(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  apply(ease(easing, static_cast<float>(factor_)));
}

void Tween::update() {
  if (!playing_) {
    set_idle(true);  // until played again
    return;
  }
  if (Time::frame_count() == played_frame_) return;
  double dt = Time::delta_time();
  if (wait_ > 0) {
    wait_ -= dt;
    if (wait_ > kEpsilon) return;
    dt = wait_ < -kEpsilon ? -wait_ : 0;  // carry only a real overshoot into the run
    wait_ = 0;
  }
  advance(dt);
}

void Tween::advance(double seconds) {
  factor_ += direction_ * (duration > 0 ? seconds / duration : 1.0);
  const bool finished = wrap_or_finish();
  apply(ease(easing, static_cast<float>(factor_)));
  if (!finished) return;
  playing_ = false;
  if (on_finished) on_finished();
}

// Brings the factor back into 0..1 by the style's rule; true when a Once tween has ended.
bool Tween::wrap_or_finish() {
  switch (style) {
    case Style::Once: {
      const bool at_end = direction_ > 0 ? factor_ >= 1 - kEpsilon : factor_ <= kEpsilon;
      if (at_end) factor_ = direction_ > 0 ? 1 : 0;
      return at_end;
    }
    case Style::Loop:
      if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
      return false;
    case Style::PingPong:
      if (factor_ > 1) {
        factor_ = std::max(0.0, 2 - factor_);
        direction_ = -1;
      } else if (factor_ < 0) {
        factor_ = std::min(1.0, -factor_);
        direction_ = 1;
      }
      return false;
  }
  return false;
}

}  // namespace bv

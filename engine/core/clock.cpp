/*
 * Adds each frame's steps to the static clocks. Only utc_seconds reads the system clock at the
 * moment of the call, so two calls within one frame can differ.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace bv {

void Time::begin_frame(double game_dt, double real_dt) {
  ++frames_;
  time_ += game_dt;
  real_time_ += real_dt;
  delta_ = static_cast<float>(game_dt);
}

double Time::utc_seconds() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since_epoch).count() + utc_offset_;
}

void Time::reset() {
  utc_offset_ = 0;
  time_ = real_time_ = 0;
  delta_ = 0;
  frames_ = 0;
  target_fps_ = 60;
}

}  // namespace bv

#include "engine/core/clock.h"

namespace bv {

void Time::begin_frame(double game_dt, double real_dt) {
  ++frames_;
  time_ += game_dt;
  real_time_ += real_dt;
  delta_ = static_cast<float>(game_dt);
}

void Time::reset() {
  time_ = real_time_ = 0;
  delta_ = 0;
  frames_ = 0;
  target_fps_ = 60;
}

}  // namespace bv

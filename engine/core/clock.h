#pragma once
// Game time, frame time, real time and the frame count. Captured once per frame, so everything
// in a frame sees the same "now". Headless runs use a fixed step; the window passes real deltas.
#include <cstdint>

namespace bv {

class Time {
 public:
  static double time() { return time_; }            // game time in seconds
  static float delta_time() { return delta_; }      // this frame's game-time step
  static double real_time() { return real_time_; }  // seconds since start, wall clock
  static int64_t frame_count() { return frames_; }  // frames begun so far
  // The calendar: seconds since 1970-01-01 00:00 UTC, moved by the offset a tester or the
  // configuration sets (the daily rules are tested by moving the date).
  static double utc_seconds();
  static void set_utc_offset(double seconds) { utc_offset_ = seconds; }
  static double utc_offset() { return utc_offset_; }
  static int target_frame_rate() { return target_fps_; }
  static void set_target_frame_rate(int fps) { target_fps_ = fps; }
  // The step a headless frame takes: one frame at the target rate.
  static double fixed_step() { return 1.0 / (target_fps_ > 0 ? target_fps_ : 60); }

  // Whether game (or real) time has reached `t`. Frame times are sums of fixed steps, so a little
  // slack lets a time due on a whole frame fall on that frame (1.2 s at 60 fps on frame 72).
  static bool reached(double t) { return time_ + kSlack >= t; }
  static bool real_reached(double t) { return real_time_ + kSlack >= t; }

  // Called by the world at the start of each frame.
  static void begin_frame(double game_dt, double real_dt);
  static void reset();

 private:
  static constexpr double kSlack = 1e-6;
  static inline double time_ = 0, real_time_ = 0;
  static inline float delta_ = 0;
  static inline int64_t frames_ = 0;
  static inline int target_fps_ = 60;
  static inline double utc_offset_ = 0;
};

}  // namespace bv

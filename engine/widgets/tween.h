#pragma once
// The one tween mechanism: a factor from 0 to 1 that runs over `duration` seconds of game time,
// after `delay`, once, looping or ping-ponging, shaped by an easing curve. Subclasses say what
// a factor shows (tweens.h: position, rotation, scale, alpha). A new tween is idle and leaves
// its object alone until played, reset or sampled.
//
// Timing contract: a tween played during frame N (or between frames N and N+1) first advances
// in frame N+1, so after k more frames it has run k frames' worth of game time. Playing keeps
// the current factor: play_forward() after reset_to_beginning() runs the whole way; playing
// towards the end it already sits at finishes on the next frame.
#include <functional>

#include "engine/core/component.h"

namespace bv {

class Tween : public Component {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

  float duration = 1;  // seconds; 0 jumps to the end on the first frame
  float delay = 0;     // seconds of waiting after each play call
  Style style = Style::Once;
  Easing easing = Easing::Linear;
  // A Once tween reaching its end (1 forward, 0 in reverse), after the final sample. Runs once
  // per play; it may play the tween again.
  std::function<void()> on_finished;

  void play_forward() { play(true); }
  void play_reverse() { play(false); }
  void play(bool forward);
  // Stops where it is; no finished callback.
  void stop() { playing_ = false; }
  // Back to the start of the current direction (0 forward, 1 in reverse) and shows it; neither
  // starts nor stops the tween.
  void reset_to_beginning();
  // Sets the factor (clamped to 0..1) and shows its eased value.
  void sample(float factor);

  float factor() const { return static_cast<float>(factor_); }
  bool is_playing() const { return playing_; }
  bool forward() const { return direction_ > 0; }
  static float ease(Easing easing, float t);

  void update() override;

 protected:
  // Shows the eased factor (0 = from, 1 = to; ease curves stay within 0..1).
  virtual void apply(float eased) = 0;

 private:
  void advance(double seconds);
  bool wrap_or_finish();

  double factor_ = 0;
  int direction_ = 1;
  bool playing_ = false;
  double wait_ = 0;
  long long played_frame_ = -1;
};

}  // namespace bv

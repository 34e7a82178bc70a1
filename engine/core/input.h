#pragma once
// Touch input of the frame. Front ends (mouse as touch 0, SDL fingers) and console scripts
// report raw pointer states; begin_frame turns them into phases, so a touch reads `Began` in the
// frame it went down only and `Ended` in the frame it was released only.
#include <vector>

#include "engine/core/math.h"

namespace bv {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;  // pixels, origin at the bottom left of the screen
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // The pointer `id` is down at (x, y) in pixels, origin bottom left.
  static void pointer_down(int id, Vec2 position);
  static void pointer_up(int id);
  // The mouse pointer's position for hover (not a touch).
  static void set_hover(Vec2 position, bool inside);
  static bool hover(Vec2& position);

  static const std::vector<Touch>& touches() { return touches_; }
  static int touch_count() { return static_cast<int>(touches_.size()); }

  static void begin_frame();
  static void reset();

 private:
  struct Raw {
    int id;
    Vec2 position;
    bool down;
  };
  static inline std::vector<Raw> raw_;
  static inline std::vector<Touch> touches_;
  static inline Vec2 hover_{};
  static inline bool hover_inside_ = false;
};

}  // namespace bv

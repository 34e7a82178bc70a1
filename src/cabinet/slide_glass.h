#pragma once
// SlideGlass: the vertical slide between the machine's top glass (top-game wheel, pots) and its
// lower glass (reels, panel). Interim: until the top glass is built the view stays on the lower
// glass; a slide request only records its target and ends the line cycling, and the view is
// always at its destination.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/widgets/anchor.h"

namespace bv::game {

class SlideGlass : public Component {
 public:
  static inline float targety = 0;
  static inline float speed = 1;
  static inline bool DisableSlide = false;
  static inline bool AtDestination = true;
  static inline Weak<bv::Anchor> AnchorCopy;

  Weak<bv::Anchor> Anchor;
  bool DisableTouchSlide = true;

  static void SlideToTop();
  static void SlideToBot();
  static void GoToTop() { AtDestination = true; }
  static void GoToBot() { AtDestination = true; }

  void start() override;
  static void reset();
};

}  // namespace bv::game

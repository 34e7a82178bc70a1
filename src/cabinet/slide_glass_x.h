#pragma once
// SlideGlassX: the horizontal twin of SlideGlass, for a panel swiped sideways. Its position (-1
// … 0) is the relative horizontal offset of its anchor; it slides by itself towards `targetx`
// or follows a swipe. No camera, no arrival flag, no stored view. Each time it starts it holds
// for a second and then slides to 0.
// Dormant: no screen of the game has a sideways panel yet, so no scene adds one.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/anchor.h"

namespace bv::game {

class SlideGlassX : public Component {
 public:
  static inline float targetx = 0;
  static inline bool DisableSlide = false;

  Weak<bv::Anchor> Anchor;
  ClipRef SFX_slideup, SFX_slidedown;
  Vec2 StartFinger{}, EndFinger{};
  float distx = 0, lastx = 0;
  float speed = 1;

  static void SlideToTop();
  static void SlideToBot();
  // The slide position of this panel; 0 without an anchor.
  float Position() const;

  void start() override;
  void update() override;

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  void SetPosition(float x);
  Routine LaunchSlide();
  bool FollowFinger();
  void EndSwipe();

  bool swiping_ = false;
};

}  // namespace bv::game

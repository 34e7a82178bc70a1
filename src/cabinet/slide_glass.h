#pragma once
// SlideGlass: the vertical slide between the machine's top glass (top-game wheel, pots), which
// sits one view above, and its lower glass (reels, panel). The slide position runs from -1 (top
// glass in view) to 0 (lower glass) and lives in the relative vertical offset of `Anchor`; each
// frame the interface camera is moved to match. The view slides by itself towards `targety`,
// or follows a swipe when touch sliding is allowed; `DisableSlide` freezes it all (the gamble
// and the features set it while they run). At each launch the view starts on the top glass and
// slides down after one second.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/widgets/anchor.h"

namespace bv::game {

// One step of an automatic slide towards `target`, kept within -1 … 0.
float slide_towards(float position, float target, float step);
// A swipe's direction from how far the finger moved along the slide: 1 towards 0 (up or
// right), -1 towards -1, 0 for a tap.
int swipe_direction(float moved);

// Touch 0 of this frame as the engine's input reports it: the one touch the glass follows.
struct GlassTouch {
  bool down = false;   // on the screen this frame (its release frame included)
  bool began = false;  // went down this frame
  bool ended = false;  // released this frame
  Vec2 position{};     // screen pixels, origin at the bottom left
  static GlassTouch now();
};

class SlideGlass : public Component {
 public:
  // Swipes pressed this close to the bottom of the screen are not swipes (pixels).
  static constexpr float kBottomMargin = 100;
  // A release that moved less than this is a tap, not a swipe (pixels).
  static constexpr float kSwipeDeadZone = 8;
  static constexpr float kLaunchWait = 1;
  static constexpr float kLaunchSpeed = 0.25f;

  static inline float targety = 0;
  static inline float speed = 1;
  static inline bool DisableSlide = false;
  static inline bool AtDestination = true;
  static inline Weak<bv::Anchor> AnchorCopy;

  Weak<bv::Anchor> Anchor;
  ClipRef SFX_slideup, SFX_slidedown;
  bool DisableTouchSlide = true;
  Vec2 StartFinger{}, EndFinger{};
  float disty = 0, lasty = 0;
  Vec3 pos{};
  float lastposy = 0;

  static void SlideToTop();
  static void SlideToBot();
  static void GoToTop() { GoTo(-1); }
  static void GoToBot() { GoTo(0); }
  // The slide position (-1 top glass … 0 lower glass); 0 without an anchor.
  static float Position();

  void start() override;
  void update() override;
  // The camera follows after the frame's moves, so the view shows this frame's position.
  void late_update() override;
  void on_destroy() override;

  static void reset();
  static inline const StaticReset registered_reset{&reset};

 private:
  static void GoTo(float y);
  static void SetPosition(float y);
  Routine LaunchSlide();
  // The swipe step; true when the pointer took this frame.
  bool FollowFinger();
  void EndSwipe();
  void SlideTowardsTarget();

  bool swiping_ = false;  // a press that began where swipes may start, not yet released
};

}  // namespace bv::game

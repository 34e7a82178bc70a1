/*
 * Moves a sideways panel between -1 and 0 by writing the horizontal offset of its anchor. In each
 * update the swipe step goes first; if it does not take the frame, the panel moves towards the
 * shared `targetx`. Releasing a swipe picks the next target. `distx` and `lastx` keep the position
 * in pixels of layout width, as the base that a drag adds to.
 */
#include "src/cabinet/slide_glass_x.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/ui_input.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"

namespace bv::game {
namespace {

float screen_width() {
  return Screen::layout_viewport().width;
}

}  // namespace

void SlideGlassX::SlideToTop() {
  if (!DisableSlide) targetx = -1;
}

void SlideGlassX::SlideToBot() {
  if (!DisableSlide) targetx = 0;
}

float SlideGlassX::Position() const {
  const auto* anchor = Anchor.get();
  return anchor ? anchor->relative_offset.x : 0;
}

void SlideGlassX::SetPosition(float x) {
  if (auto* anchor = Anchor.get()) anchor->relative_offset.x = x;
}

void SlideGlassX::start() {
  DisableSlide = false;
  targetx = Position();  // held where the scene put it until the launch slide
  distx = lastx = Position() * screen_width();
  start_routine(LaunchSlide());
}

Routine SlideGlassX::LaunchSlide() {
  co_await seconds(SlideGlass::kLaunchWait);
  // Written directly, so `DisableSlide` does not block this target; `update` still holds the panel
  // while the flag is set.
  targetx = 0;
  speed = SlideGlass::kLaunchSpeed;
}

void SlideGlassX::update() {
  if (DisableSlide) return;
  if (FollowFinger()) return;
  SetPosition(slide_towards(Position(), targetx, speed * Time::delta_time()));
  if (Position() == targetx) distx = lastx = targetx == -1 ? -screen_width() : 0;
}

bool SlideGlassX::FollowFinger() {
  const GlassTouch touch = GlassTouch::now();
  const Vec2 finger = touch.position;
  if (touch.began) {
    swiping_ = finger.y >= SlideGlass::kBottomMargin && !UiInput::hit(finger);
    // A press in the bottom margin takes this one frame; a press on a widget lets the automatic
    // slide go on.
    if (!swiping_) return finger.y < SlideGlass::kBottomMargin;
    StartFinger = EndFinger = finger;
    return true;
  }
  if (!swiping_) return false;
  if (touch.ended) {
    EndSwipe();
    return true;
  }
  // A touch that vanished without a release frame drops the swipe and leaves the target alone.
  if (!touch.down) {
    swiping_ = false;
    return false;
  }
  EndFinger = finger;
  // With a width of 800 and `lastx` -800, a finger 200 pixels to the right gives -600, so position
  // -0.75.
  distx = lastx + (finger.x - StartFinger.x);
  SetPosition(std::clamp(distx / screen_width(), -1.f, 0.f));
  return true;
}

void SlideGlassX::EndSwipe() {
  swiping_ = false;
  // The drag clamps only the position, so overshoot is cut here before it becomes the next drag's
  // base.
  distx = std::clamp(distx, -screen_width(), 0.f);
  lastx = distx;
  const int direction = swipe_direction(EndFinger.x - StartFinger.x);
  if (direction > 0 && Position() != 0) {
    targetx = 0;
    Sounds::PlaySFX(SFX_slidedown);
  } else if (direction < 0 && Position() != -1) {
    targetx = -1;
    Sounds::PlaySFX(SFX_slideup);
  }
  speed = 1;
}

void SlideGlassX::reset() {
  targetx = 0;
  DisableSlide = false;
}

}  // namespace bv::game

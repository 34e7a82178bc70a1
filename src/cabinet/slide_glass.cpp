/*
 * Slides the view between two positions, 0 and -1, kept as the vertical offset of an anchor. Each
 * update either follows the finger or steps towards targety, and late_update then turns the
 * position into a camera height. The slide calls and the end of a swipe choose the target, while
 * SlideTowardsTarget does the moving. disty and lasty hold the position in pixels, so that a new
 * drag starts from where the last movement ended.
 */
#include "src/cabinet/slide_glass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/settings/settings_store.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/ui_input.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/sounds.h"

namespace bv::game {
namespace {

constexpr const char* kDefaultView = "DefaultView";

// One glass's height on the screen, in pixels.
float screen_height() {
  return Screen::layout_viewport().height;
}

}  // namespace

// Stops exactly on the target: from -1 towards 0 a step of 0.25 gives -0.75, while from -0.1 it
// gives 0 and not 0.15. SlideTowardsTarget relies on this when it compares for equality.
float slide_towards(float position, float target, float step) {
  const float moved =
      position < target ? std::min(position + step, target) : std::max(position - step, target);
  return std::clamp(moved, -1.f, 0.f);
}

int swipe_direction(float moved) {
  if (moved > SlideGlass::kSwipeDeadZone) return 1;
  if (moved < -SlideGlass::kSwipeDeadZone) return -1;
  return 0;
}

void SlideGlass::SlideToTop() {
  if (DisableSlide) return;
  AtDestination = false;
  targety = -1;
  speed = 1;
  Lines::CycleStop();
}

void SlideGlass::SlideToBot() {
  if (DisableSlide) return;
  AtDestination = false;
  targety = 0;
  Lines::CycleStop();
}

float SlideGlass::Position() {
  const auto* anchor = AnchorCopy.get();
  return anchor ? anchor->relative_offset.y : 0;
}

void SlideGlass::SetPosition(float y) {
  if (auto* anchor = AnchorCopy.get()) anchor->relative_offset.y = y;
}

void SlideGlass::GoTo(float y) {
  AtDestination = true;
  SetPosition(y);
}

void SlideGlass::start() {
  DisableSlide = false;
  AnchorCopy = Anchor;
  auto& settings = SettingsStore::get();
  if (settings.get_int(kDefaultView, 0) > 0) {
    // The remembered view serves one start: it is cleared here, and the launch slide then leaves
    // for 0.
    settings.set_int(kDefaultView, 0);
    targety = -1;
    SetPosition(-1);
    // The pixel values must agree with position -1, or the first drag would jump as if it began at
    // 0.
    disty = lasty = -screen_height();
    start_routine(LaunchSlide());
  } else {
    targety = 0;
    SetPosition(0);
  }
  lastposy = 0;
}

Routine SlideGlass::LaunchSlide() {
  co_await seconds(kLaunchWait);
  SlideToBot();
  speed = kLaunchSpeed;
  AtDestination = false;
  Lines::CycleStop();
}

void SlideGlass::update() {
  if (DisableSlide) return;
  if (!DisableTouchSlide && FollowFinger()) return;
  SlideTowardsTarget();
}

GlassTouch GlassTouch::now() {
  const auto& touches = Input::touches();
  if (touches.empty()) return {};
  const Touch& t = touches.front();
  return {true, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended, t.position};
}

bool SlideGlass::FollowFinger() {
  const GlassTouch touch = GlassTouch::now();
  const Vec2 finger = touch.position;
  if (touch.began) {
    // A press in the bottom strip or on a control (a button, a knob) is not a swipe.
    swiping_ = finger.y >= kBottomMargin && !UiInput::hit(finger);
    // A press in the bottom strip counts as handled and holds the slide for this frame; a press on
    // a control lets it go on.
    if (!swiping_) return finger.y < kBottomMargin;
    StartFinger = EndFinger = finger;
    return true;
  }
  if (!swiping_) return false;
  if (touch.ended) {
    EndSwipe();
    return true;
  }
  if (!touch.down) {  // the pointer went away without a release
    swiping_ = false;
    return false;
  }
  // A finger that strays into the bottom strip during a swipe leaves the glass where it is, and
  // the swipe goes on.
  if (finger.y < kBottomMargin) return true;
  EndFinger = finger;
  // On a screen 1000 pixels high, with lasty at -1000, a finger 300 pixels above its start gives
  // -700, which is position -0.7.
  disty = lasty + (finger.y - StartFinger.y);
  SetPosition(std::clamp(disty / screen_height(), -1.f, 0.f));
  Lines::CycleStop();
  return true;
}

void SlideGlass::EndSwipe() {
  swiping_ = false;
  // A drag can run past either end, as only the position shown was clamped; the excess is dropped
  // before it becomes the next drag's start.
  disty = std::clamp(disty, -screen_height(), 0.f);
  lasty = disty;
  const int direction = swipe_direction(EndFinger.y - StartFinger.y);
  const float position = Position();
  auto& settings = SettingsStore::get();
  // A movement inside the dead zone matches neither branch, so targety stays and the glass slides
  // back to it.
  if (direction > 0 && position != 0) {
    targety = 0;
    settings.set_int(kDefaultView, 0);
    Sounds::PlaySFX(SFX_slidedown);
  } else if (direction < 0 && position != -1) {
    targety = -1;
    settings.set_int(kDefaultView, 1);
    Sounds::PlaySFX(SFX_slideup);
  }
  speed = 1;
}

void SlideGlass::SlideTowardsTarget() {
  const float y = slide_towards(Position(), targety, speed * Time::delta_time());
  SetPosition(y);
  if (y != targety) return;
  AtDestination = true;
  disty = lasty = targety == -1 ? -screen_height() : 0;
}

void SlideGlass::late_update() {
  if (DisableSlide) return;
  const Vec2 camera = Screen::camera();
  // The sign turns over: position -1 puts the camera one layout height up.
  pos = {camera.x, -Position() * Screen::layout_world_height(), 0};
  if (pos.y == lastposy) return;
  Screen::set_camera({pos.x, pos.y});
  lastposy = pos.y;
}

void SlideGlass::on_destroy() {
  // The next scene is seen from the origin.
  Screen::set_camera({});
  // Cleared only while it still refers to this glass's anchor, so one set by another glass is
  // kept.
  if (AnchorCopy.get() == Anchor.get()) AnchorCopy = nullptr;
}

void SlideGlass::reset() {
  targety = 0;
  speed = 1;
  DisableSlide = false;
  AtDestination = true;
  AnchorCopy = nullptr;
}

}  // namespace bv::game

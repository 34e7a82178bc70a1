/*
 * Turns pointer events into button callbacks. Touches and the press(), release() and click() calls
 * meet in pointer_down() and pointer_up(), so both obey the same gate and pressed state. A release
 * counts only after an accepted press, and it becomes a click when the pointer is still over the
 * button.
 */
#include "engine/widgets/ui_button.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/widgets/collider.h"

namespace bv {

Collider* UIButton::collider() const {
  return game_object().get_component<Collider>();
}

bool UIButton::accepts_press() const {
  const Collider* c = collider();
  return is_active_and_enabled() && c && c->is_active_and_enabled();
}

bool UIButton::press() {
  if (!accepts_press()) return false;
  pointer_down(collider()->world_box().center);
  return true;
}

void UIButton::release() {
  pointer_up(true);
}

bool UIButton::click() {
  if (!press()) return false;
  release();
  return true;
}

void UIButton::pointer_down(Vec2 /*world*/) {
  if (!accepts_press()) return;
  pressed_ = true;
  if (on_press) on_press();
}

void UIButton::pointer_drag(Vec2 /*world*/, Vec2 delta_pixels) {
  if (pressed_ && on_drag) on_drag(delta_pixels);
}

// The flag is cleared before the callbacks, so a release() made inside one does nothing.
void UIButton::pointer_up(bool over) {
  if (!pressed_) return;
  pressed_ = false;
  if (on_release) on_release();
  if (over) clicked();
}

void UIButton::clicked() {
  const double now = Time::real_time();
  // Clicks at 1.0, 1.2 and 1.4 s give one double click, at 1.2.
  const bool twice = last_click_ >= 0 && now - last_click_ <= kDoubleClickSeconds;
  last_click_ = twice ? -1 : now;  // a third quick click starts a new pair
  if (on_click) on_click();
  if (twice && on_double_click) on_double_click();
}

void UIButton::pointer_hover(bool over) {
  if (hovered_ == over) return;
  hovered_ = over;
  if (on_hover) on_hover(over);
}

}  // namespace bv

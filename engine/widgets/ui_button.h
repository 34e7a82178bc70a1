#pragma once
// A pressable control. It calls back on press, on release, on click (released while still over
// it) and when the hover pointer enters or leaves. Presses need an enabled Collider on the same
// object and an active object: a disabled collider ignores presses. The console presses buttons
// by name through press()/release()/click(), which run the same path as a touch.
#include <functional>

#include "engine/widgets/pointer_target.h"

namespace bv {

class Collider;

class UIButton : public PointerTarget {
 public:
  std::function<void()> on_press;
  std::function<void()> on_release;
  std::function<void()> on_click;
  std::function<void(bool)> on_hover;
  std::function<void(Vec2)> on_drag;  // this frame's movement of the pressing touch, in pixels
  // A click within kDoubleClickSeconds (real time) of the previous click, after its on_click.
  std::function<void()> on_double_click;
  static constexpr double kDoubleClickSeconds = 0.25;
  // Whether a press does something now (a lit lamp); unset, always. A touch presses the button
  // either way; the console reports a press of a button that is not live as an error.
  std::function<bool()> live;

  // A touch going down on the button; false (and nothing called) when the gate refuses.
  bool press();
  // A touch lifted over the button: release, then click. Nothing unless it is pressed.
  void release();
  // press() then release().
  bool click();

  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }
  // The gate: this component enabled, its object active, and an enabled collider on it.
  bool accepts_press() const;
  Collider* collider() const;

  void pointer_down(Vec2 world) override;
  void pointer_drag(Vec2 world, Vec2 delta_pixels) override;
  void pointer_up(bool over) override;
  void pointer_hover(bool over) override;

 private:
  void clicked();

  bool pressed_ = false;
  bool hovered_ = false;
  double last_click_ = -1;  // real time; below 0 before the first click
};

}  // namespace bv

#pragma once
// A value from 0 to 1 set by pressing or dragging along its Collider's box (left to right, or
// bottom to top). It places its thumb, a child object, at the value along the box and fills its
// foreground sprite to the value.
#include <functional>

#include "engine/core/entity.h"
#include "engine/widgets/pointer_target.h"

namespace bv {

class GameObject;
class Sprite;

class Slider : public PointerTarget {
 public:
  enum class Direction { Horizontal, Vertical };
  Direction direction = Direction::Horizontal;
  Weak<GameObject> thumb;
  Weak<Sprite> foreground;
  std::function<void(float)> on_change;  // after each change of the value

  float value() const { return value_; }
  // Clamps to 0..1, moves the thumb and the fill; calls on_change when the value changed.
  void set_value(float value);

  void start() override { show(); }
  void pointer_down(Vec2 world) override { follow(world); }
  void pointer_drag(Vec2 world, Vec2 /*delta_pixels*/) override { follow(world); }

 private:
  void follow(Vec2 world);
  void show();
  float value_ = 0;
};

}  // namespace bv

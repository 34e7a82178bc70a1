/*
 * Turns a press or drag into a fraction of the Collider's box and passes it to set_value(), which
 * stores it, shows it and then reports it. start() shows the initial value without a report.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/sprite.h"

namespace bv {

void Slider::set_value(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // An on_change handler that sets the same value again ends here instead of recursing.
  if (value == value_) return;
  value_ = value;
  show();
  if (on_change) on_change(value_);
}

void Slider::follow(Vec2 world) {
  const Collider* c = game_object().get_component<Collider>();
  if (!c || !is_active_and_enabled()) return;
  const Vec2 f = c->fraction(world);
  set_value(direction == Direction::Horizontal ? f.x : f.y);
}

void Slider::show() {
  const bool horizontal = direction == Direction::Horizontal;
  if (auto* s = foreground.get()) {
    s->fill.direction = horizontal ? Fill::Direction::Horizontal : Fill::Direction::Vertical;
    s->fill.amount = value_;
  }
  const Collider* c = game_object().get_component<Collider>();
  GameObject* t = thumb.get();
  if (!c || !t) return;
  Vec3& p = t->transform.local_position;
  if (horizontal) {
    // Value 0.75 on a box 200 wide centred at 0 puts the thumb at 50.
    p.x = c->center.x + (value_ - 0.5f) * c->size.x;
  } else {
    p.y = c->center.y + (value_ - 0.5f) * c->size.y;
  }
}

}  // namespace bv

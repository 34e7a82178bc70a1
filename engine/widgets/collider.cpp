/*
 * Works out the collider's box in the world from its object's transform at each call, and turns
 * points back into the box's own axes for the hit test and the fraction. Stacking comes from the
 * widgets instead.
 */
#include "engine/widgets/collider.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/widgets/widget.h"

namespace bv {
namespace {

// `p` relative to the box centre, in the box's unturned axes.
Vec2 unturned(const Quad& box, Vec2 p) {
  // The angle is negated to undo the turn: for a box turned by 90 degrees, a point 1 above the
  // centre becomes (1, 0).
  const float r = -box.rotation * std::numbers::pi_v<float> / 180.f;
  const Vec2 d = p - box.center;
  return {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

}  // namespace

Quad Collider::world_box() const {
  const GameObject& o = game_object();
  const Vec3 c = o.world_matrix().transform_point({center.x, center.y, 0});
  const Vec3 s = o.world_scale();
  // A mirrored object has a negative scale, and a negative size would make contains() fail for
  // every point.
  return Quad{{c.x, c.y}, {std::abs(size.x * s.x), std::abs(size.y * s.y)}, o.world_z_rotation()};
}

bool Collider::contains(Vec2 world_point) const {
  const Quad box = world_box();
  const Vec2 d = unturned(box, world_point);
  return std::abs(d.x) <= box.size.x / 2 && std::abs(d.y) <= box.size.y / 2;
}

Vec2 Collider::fraction(Vec2 world_point) const {
  const Quad box = world_box();
  const Vec2 d = unturned(box, world_point);
  auto across = [](float offset, float extent) {
    // A box without extent reports the middle rather than dividing by zero.
    return extent > 0 ? offset / extent + 0.5f : 0.5f;
  };
  return {across(d.x, box.size.x), across(d.y, box.size.y)};
}

Collider::Stacking Collider::stacking() const {
  std::vector<Widget*> widgets;
  game_object().get_components_in_children(widgets);
  if (widgets.empty()) return {};
  auto before = [](const Widget* a, const Widget* b) { return Widget::draws_before(*a, *b); };
  const Widget* top = *std::max_element(widgets.begin(), widgets.end(), before);
  return {top->sorting_order, top->depth};
}

}  // namespace bv

/*
 * Works out a widget's quad, facing and colour from its object's world transform, and draws the
 * world's widgets in order. The quad and the back test share facing(), whose sign tells front from
 * back. draw_world rebuilds its list through draw_list on each call.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace bv {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr float kBackShade = 0.55f;

// The cosine of a turn, exactly 1 for none (most widgets never turn).
float facing(float turn) {
  return turn == 0 ? 1 : std::cos(turn * kDegrees);
}

}  // namespace

Quad Widget::world_quad() const {
  const GameObject& o = game_object();
  const Vec3 p = o.world_position();
  const Vec3 s = o.world_scale();
  // The cosine turns negative past 90 degrees: a turn of 120 gives -0.5, and abs makes that half
  // the width rather than a negative one.
  const float wide = std::abs(facing(o.world_y_rotation()));
  const float high = std::abs(facing(o.world_x_rotation()));
  return Quad{{p.x, p.y}, {size.x * s.x * wide, size.y * s.y * high}, o.world_z_rotation()};
}

bool Widget::shows_back() const {
  const GameObject& o = game_object();
  // Negative only when exactly one axis faces away; 180 degrees about both gives -1 * -1 = 1, the
  // front.
  return facing(o.world_y_rotation()) * facing(o.world_x_rotation()) < 0;
}

Color Widget::draw_color() const {
  const float shade = shows_back() ? kBackShade : 1;
  return {color.r * shade, color.g * shade, color.b * shade, color.a * alpha};
}

void draw_list(std::vector<const Widget*>& out) {
  World::components(out);
  std::erase_if(out, [](const Widget* w) { return !w->drawable(); });
  std::stable_sort(out.begin(), out.end(),
                   [](const Widget* a, const Widget* b) { return Widget::draws_before(*a, *b); });
}

void draw_world(Canvas& canvas) {
  static std::vector<const Widget*> list;  // kept: the world is drawn every frame
  draw_list(list);
  for (const auto* w : list) w->draw(canvas);
}

}  // namespace bv

#include "engine/core/physics_body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace bv {
namespace {

std::vector<StaticBox*>& boxes() {
  static std::vector<StaticBox*> list;
  return list;
}

Vec3 mul(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

float& axis(Vec3& v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

bool locked(const AxisLocks& l, int i) {
  return i == 0 ? l.x : i == 1 ? l.y : l.z;
}

}  // namespace

Vec3 StaticBox::world_centre() const {
  return game_object().world_position() + mul(offset, game_object().world_scale());
}

Vec3 StaticBox::world_half_extents() const {
  const Vec3 s = game_object().world_scale();
  return {std::abs(half_extents.x * s.x), std::abs(half_extents.y * s.y),
          std::abs(half_extents.z * s.z)};
}

void StaticBox::on_enable() {
  boxes().push_back(this);
}

void StaticBox::on_disable() {
  std::erase(boxes(), this);
}

const std::vector<StaticBox*>& StaticBox::enabled_boxes() {
  return boxes();
}

void PhysicsBody::update() {
  simulate(Time::delta_time());
}

void PhysicsBody::simulate(float seconds) {
  grounded_ = false;
  if (is_kinematic || seconds <= 0) return;
  const Vec3 scale = game_object().world_scale();
  if (use_gravity) velocity = velocity + mul(gravity, scale) * seconds;
  Vec3 position = game_object().world_position();
  for (int i = 0; i < 3; ++i) {
    if (locked(lock_position, i)) axis(velocity, i) = 0;
    axis(position, i) += axis(velocity, i) * seconds;
  }
  const Vec3 half{std::abs(half_extents.x * scale.x), std::abs(half_extents.y * scale.y),
                  std::abs(half_extents.z * scale.z)};
  for (const StaticBox* box : boxes()) resolve(*box, position, half);
  game_object().set_world_position(position);
  Vec3& euler = transform().local_euler;
  for (int i = 0; i < 3; ++i) {
    if (!locked(lock_rotation, i)) axis(euler, i) += axis(angular_velocity, i) * seconds;
  }
}

// Pushes the body out of an overlapping box along the axis of least overlap that it may move on.
void PhysicsBody::resolve(const StaticBox& box, Vec3& position, Vec3 half) {
  Vec3 centre = box.world_centre();
  Vec3 box_half = box.world_half_extents();
  int best = -1;
  float best_depth = 0, best_sign = 0;
  for (int i = 0; i < 3; ++i) {
    const float d = axis(position, i) - axis(centre, i);
    const float depth = axis(half, i) + axis(box_half, i) - std::abs(d);
    if (depth <= 0) return;  // apart on this axis: no contact
    if (locked(lock_position, i)) continue;
    if (best < 0 || depth < best_depth) {
      best = i;
      best_depth = depth;
      best_sign = d >= 0 ? 1.f : -1.f;
    }
  }
  if (best < 0) return;
  axis(position, best) += best_sign * best_depth;
  float& v = axis(velocity, best);
  if (v * best_sign < 0) v = -v * bounciness;
  if (best == 1 && best_sign > 0) {
    grounded_ = true;
    // A slow bounce settles rather than jittering for ever.
    if (std::abs(v) < 40 * std::abs(game_object().world_scale().y)) v = 0;
  }
}

}  // namespace bv

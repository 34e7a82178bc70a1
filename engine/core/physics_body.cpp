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

std::vector<PhysicsBody*>& bodies() {
  static std::vector<PhysicsBody*> list;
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

Vec3 abs_half(Vec3 half, Vec3 scale) {
  return {std::abs(half.x * scale.x), std::abs(half.y * scale.y), std::abs(half.z * scale.z)};
}

Vec3 unit_axis(int i, float sign) {
  Vec3 v;
  axis(v, i) = sign;
  return v;
}

// The axis along which two boxes whose centres lie `d` apart overlap least; -1 when apart.
int least_overlap_axis(Vec3 d, Vec3 half_sum) {
  int best = -1;
  float best_depth = 0;
  for (int i = 0; i < 3; ++i) {
    const float depth = axis(half_sum, i) - std::abs(axis(d, i));
    if (depth <= 0) return -1;
    if (best < 0 || depth < best_depth) {
      best = i;
      best_depth = depth;
    }
  }
  return best;
}

// Components may add components while they hear of it: indexes stay valid, iterators would not.
void tell(GameObject& object, const Collision& collision) {
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (c->is_active_and_enabled()) c->on_collision_enter(collision);
  }
}

}  // namespace

Vec3 StaticBox::world_centre() const {
  return game_object().world_position() + mul(offset, game_object().world_scale());
}

Vec3 StaticBox::world_half_extents() const {
  return abs_half(half_extents, game_object().world_scale());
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

void PhysicsBody::on_enable() {
  bodies().push_back(this);
}

void PhysicsBody::on_disable() {
  std::erase(bodies(), this);
  touching_.clear();
}

const std::vector<PhysicsBody*>& PhysicsBody::enabled_bodies() {
  return bodies();
}

Vec3 PhysicsBody::world_half_extents() const {
  return abs_half(half_extents, game_object().world_scale());
}

void PhysicsBody::update() {
  simulate(Time::delta_time());
}

void PhysicsBody::simulate(float seconds) {
  grounded_ = false;
  if (is_kinematic) touching_.clear();
  if (is_kinematic || seconds <= 0) return;
  const Vec3 scale = game_object().world_scale();
  if (use_gravity) velocity = velocity + mul(gravity, scale) * seconds;
  Vec3 position = game_object().world_position();
  for (int i = 0; i < 3; ++i) {
    if (locked(lock_position, i)) axis(velocity, i) = 0;
    axis(position, i) += axis(velocity, i) * seconds;
  }
  const Vec3 half = world_half_extents();
  contacts_.clear();
  for (StaticBox* box : boxes()) {
    Vec3 normal;
    if (box->solid && resolve(*box, position, half, normal))
      contacts_.push_back({box->uid(), &box->game_object(), normal});
  }
  game_object().set_world_position(position);
  touch_bodies(position, half);
  Vec3& euler = transform().local_euler;
  for (int i = 0; i < 3; ++i) {
    if (!locked(lock_rotation, i)) axis(euler, i) += axis(angular_velocity, i) * seconds;
  }
  report_new_contacts();
}

// Bodies pass through each other; an overlap is only reported. Of two moving bodies the one made
// first reports it, so each pair is told once.
void PhysicsBody::touch_bodies(Vec3 position, Vec3 half) {
  for (PhysicsBody* other : bodies()) {
    if (other == this || &other->game_object() == &game_object()) continue;
    if (!other->is_kinematic && other->uid() < uid()) continue;
    Vec3 d = position - other->game_object().world_position();
    const int i = least_overlap_axis(d, half + other->world_half_extents());
    if (i >= 0)
      contacts_.push_back(
          {other->uid(), &other->game_object(), unit_axis(i, axis(d, i) >= 0 ? 1.f : -1.f)});
  }
}

void PhysicsBody::report_new_contacts() {
  for (const Contact& c : contacts_) {
    if (std::find(touching_.begin(), touching_.end(), c.uid) != touching_.end()) continue;
    tell(game_object(), {c.object, c.normal});
    tell(*c.object, {&game_object(), c.normal * -1});
  }
  touching_.clear();
  for (const Contact& c : contacts_) touching_.push_back(c.uid);
}

// Pushes the body out of an overlapping box along the axis of least overlap that it may move on;
// true when they touched, with the normal from the box towards the body.
bool PhysicsBody::resolve(const StaticBox& box, Vec3& position, Vec3 half, Vec3& normal) {
  Vec3 centre = box.world_centre();
  Vec3 box_half = box.world_half_extents();
  int best = -1;
  float best_depth = 0, best_sign = 0;
  for (int i = 0; i < 3; ++i) {
    const float d = axis(position, i) - axis(centre, i);
    const float depth = axis(half, i) + axis(box_half, i) - std::abs(d);
    if (depth <= 0) return false;  // apart on this axis: no contact
    if (locked(lock_position, i)) continue;
    if (best < 0 || depth < best_depth) {
      best = i;
      best_depth = depth;
      best_sign = d >= 0 ? 1.f : -1.f;
    }
  }
  if (best < 0) return true;  // held on every free axis: touching, but nothing to push
  normal = unit_axis(best, best_sign);
  axis(position, best) += best_sign * best_depth;
  float& v = axis(velocity, best);
  if (v * best_sign < 0) v = -v * bounciness;
  if (best == 1 && best_sign > 0) {
    grounded_ = true;
    // A slow bounce settles rather than jittering for ever.
    if (std::abs(v) < 40 * std::abs(game_object().world_scale().y)) v = 0;
  }
  return true;
}

}  // namespace bv

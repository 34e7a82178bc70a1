#pragma once
// A small rigid-body step for things that fall and settle: a PhysicsBody is an axis-aligned box
// that falls under its gravity and comes to rest on StaticBox colliders (a tray, a floor). Each
// axis of its position and rotation can be locked; a kinematic body is moved only by code and
// tweens. Boxes never rotate for the collision: the body's turn is for show (angular_velocity).
// Sizes and gravity are in the object's own units (its parent's scale applies), so a body under a
// scaled layout root falls the same on any screen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bv {

struct AxisLocks {
  bool x = false, y = false, z = false;
  static AxisLocks all() { return {true, true, true}; }
};

class StaticBox : public Component {
 public:
  Vec3 half_extents{50, 50, 50};
  Vec3 offset{};  // the box's centre from the object's position

  // The box in world units.
  Vec3 world_centre() const;
  Vec3 world_half_extents() const;

  void on_enable() override;
  void on_disable() override;
  // Every enabled box in the world, in the order they were enabled.
  static const std::vector<StaticBox*>& enabled_boxes();
};

class PhysicsBody : public Component {
 public:
  Vec3 half_extents{10, 10, 10};
  Vec3 gravity{0, -1600, 0};  // units per second², applied when use_gravity
  bool use_gravity = true;
  bool is_kinematic = false;
  AxisLocks lock_position, lock_rotation;
  float bounciness = 0.25f;  // share of the speed kept when it hits a box
  Vec3 velocity{};           // units per second
  Vec3 angular_velocity{};   // degrees per second

  // Advances the body by `seconds` (update() does it by the frame step).
  void simulate(float seconds);
  void update() override;
  // True when it touched a box from above on its last step.
  bool grounded() const { return grounded_; }

 private:
  void resolve(const StaticBox& box, Vec3& position, Vec3 half);
  bool grounded_ = false;
};

}  // namespace bv

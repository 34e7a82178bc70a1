#pragma once
// A small rigid-body step for things that fall and settle: a PhysicsBody is an axis-aligned box
// that falls under its gravity and comes to rest on StaticBox colliders (a tray, a floor). Each
// axis of its position and rotation can be locked; a kinematic body is moved only by code and
// tweens. Boxes never rotate for the collision: the body's turn is for show (angular_velocity).
// Sizes and gravity are in the object's own units (its parent's scale applies), so a body under a
// scaled layout root falls the same on any screen. A body that starts touching a box or another
// body tells the components of both objects (Component::on_collision_enter).
#include <cstdint>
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
  // A box that is not solid stops no body and touches none: only ray casts see it.
  bool solid = true;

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

  // Advances the body by `seconds` (update() does it by the frame step). A kinematic body
  // neither moves nor reports contacts; a step of no time changes nothing.
  void simulate(float seconds);
  void update() override;
  void on_enable() override;
  void on_disable() override;
  // True when it touched a box from above on its last step.
  bool grounded() const { return grounded_; }
  // The body's box in world units (centred on its object).
  Vec3 world_half_extents() const;
  // Every enabled body in the world, in the order they were enabled.
  static const std::vector<PhysicsBody*>& enabled_bodies();

 private:
  struct Contact {
    uint64_t uid;
    GameObject* object;
    Vec3 normal;  // from the other towards this body
  };
  bool resolve(const StaticBox& box, Vec3& position, Vec3 half, Vec3& normal);
  void touch_bodies(Vec3 position, Vec3 half);
  void report_new_contacts();
  bool grounded_ = false;
  std::vector<Contact> contacts_;   // found on this step
  std::vector<uint64_t> touching_;  // what it touched on its last step
};

}  // namespace bv

/*
 * Keeps the object tree, the cached active flag and the components, and works out world-space
 * values by walking up the parents on each call. A change of parent or active flag ends in
 * refresh_hierarchy, which carries the new state down the tree and tells the world and the
 * components. Components read the flag through the pointer attach gives them, so it is updated
 * before their callbacks run.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace bv {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

void GameObject::set_parent(GameObject* p, bool keep_world) {
  if (p == parent_) return;
  // Must be read before parent_ changes, as it depends on the old parent's matrix.
  const Vec3 world = world_position();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (keep_world) set_world_position(world);
  refresh_hierarchy();
}

GameObject* GameObject::find_child(std::string_view path) const {
  const auto slash = path.find('/');
  const auto head = path.substr(0, slash);
  for (auto* c : children_) {
    if (c->destroying() || c->name != head) continue;
    if (slash == std::string_view::npos) return c;
    // A failed search below one match goes on to the next sibling of the same name, so "A/B" finds
    // B under a second A.
    if (auto* found = c->find_child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

void GameObject::set_active(bool on) {
  if (active_ == on) return;
  active_ = on;
  refresh_hierarchy();
}

void GameObject::refresh_hierarchy() {
  const bool now_active = active_ && (!parent_ || parent_->active_in_hierarchy_);
  // Children depend on this object only through the cached flag, so an unchanged flag ends the
  // walk. Hiding an object whose parent is already hidden changes active_ alone.
  if (now_active == active_in_hierarchy_) return;
  active_in_hierarchy_ = now_active;
  if (!destroying()) {
    for (auto& c : components_) {
      if (c->destroying()) continue;
      // A component that has not awoken is queued for that first, and gets no on_enable here.
      if (now_active && !c->awoken_) {
        World::queue_awake(c.get());
      } else if (now_active && c->enabled_ && !c->enabled_called_) {
        c->enabled_called_ = true;
        World::enabled(c.get());
        c->on_enable();
      } else if (!now_active && c->enabled_called_) {
        c->enabled_called_ = false;
        World::disabled(c.get());
        c->on_disable();
      }
    }
  }
  // Walks a copy, because callbacks may re-parent objects and so change children_.
  for (auto* ch : std::vector<GameObject*>(children_)) ch->refresh_hierarchy();
}

Mat4 GameObject::world_matrix() const {
  const Mat4 local =
      Mat4::trs(transform.local_position, transform.local_euler, transform.local_scale);
  return parent_ ? parent_->world_matrix() * local : local;
}

Vec3 GameObject::world_position() const {
  return parent_ ? parent_->world_matrix().transform_point(transform.local_position)
                 : transform.local_position;
}

void GameObject::set_world_position(Vec3 p) {
  if (!parent_) {
    transform.local_position = p;
    return;
  }
  // Solve parent * local = p for the translation only (rotation and scale of parents apply).
  const Mat4 pm = parent_->world_matrix();
  // The transformed unit points minus the origin give the parent's axes in world space, and
  // projecting d on each gives the local coordinate. With a parent at x = 10 scaled by 2 and p at
  // x = 14, d.x is 4 and ex.x is 2, so local x is 4 * 2 / 4 = 2.
  const Vec3 origin = pm.transform_point({0, 0, 0});
  const Vec3 ex = pm.transform_point({1, 0, 0}) - origin;
  const Vec3 ey = pm.transform_point({0, 1, 0}) - origin;
  const Vec3 ez = pm.transform_point({0, 0, 1}) - origin;
  const Vec3 d = p - origin;
  auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  auto inv = [&](Vec3 e) {
    const float l2 = dot(e, e);
    // An axis scaled to zero has no inverse; its coordinate becomes 0 instead of a division by
    // zero.
    return l2 > 0 ? dot(d, e) / l2 : 0.f;
  };
  transform.local_position = {inv(ex), inv(ey), inv(ez)};
}

Vec3 GameObject::world_scale() const {
  const Vec3 s = transform.local_scale;
  if (!parent_) return s;
  const Vec3 ps = parent_->world_scale();
  return {s.x * ps.x, s.y * ps.y, s.z * ps.z};
}

float GameObject::world_z_rotation() const {
  float rotation = 0;
  // The sum is not wrapped: 350 under a parent at 20 gives 370.
  for (const GameObject* g = this; g; g = g->parent_) rotation += g->transform.local_euler.z;
  return rotation;
}

float GameObject::world_y_rotation() const {
  float rotation = 0;
  for (const GameObject* g = this; g; g = g->parent_) rotation += g->transform.local_euler.y;
  return rotation;
}

float GameObject::world_x_rotation() const {
  float rotation = 0;
  for (const GameObject* g = this; g; g = g->parent_) rotation += g->transform.local_euler.x;
  return rotation;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  // The flag lives inside this object, which owns the component and cannot be copied, so the
  // address holds for the component's life.
  c->object_active_ = &active_in_hierarchy_;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  World::queue_awake(raw);
}

void GameObject::send_message(std::string_view method, const MessageArg& arg) {
  // Receivers may add components; index rather than iterate.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroying()) c->receive(method, arg);
  }
}

void GameObject::broadcast_message(std::string_view method, const MessageArg& arg) {
  send_message(method, arg);
  for (auto* ch : std::vector<GameObject*>(children_)) {
    if (!ch->destroying()) ch->broadcast_message(method, arg);
  }
}

}  // namespace bv

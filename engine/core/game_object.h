#pragma once
// A named object in the world: parent, children, active flag, transform and components.
// Objects are created and destroyed only through World; structural changes made during a frame
// take effect at the frame's safe points.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace bv {

struct Transform {
  Vec3 local_position{};
  Vec3 local_euler{};  // degrees
  Vec3 local_scale{1, 1, 1};
};

class GameObject : public Entity {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  std::string name;
  Transform transform;
  // 0 to 31: ray casts and collision events filter objects by a mask of layer bits.
  int layer = 0;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; with keep_world the world position is kept, else the local one.
  void set_parent(GameObject* parent, bool keep_world = false);
  // "A/B/C" below this object.
  GameObject* find_child(std::string_view path) const;
  std::string path() const;

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);

  Mat4 world_matrix() const;
  Vec3 world_position() const;
  void set_world_position(Vec3 p);
  Vec3 world_scale() const;
  // The turn on screen, in degrees: this object's z rotation and its parents', summed.
  float world_z_rotation() const;
  // The turns about the vertical and the horizontal axis, in degrees, summed the same way: flat
  // widgets show them as a narrowing (widget.h).
  float world_y_rotation() const;
  float world_x_rotation() const;

  template <class T, class... Args>
  T& add_component(Args&&... args);
  template <class T>
  T* get_component() const;
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this object.
  void send_message(std::string_view method, const MessageArg& arg = {});
  // The same on this object and all its descendants.
  void broadcast_message(std::string_view method, const MessageArg& arg = {});

  void dont_destroy_on_load() { survives_loads_ = true; }
  bool survives_loads() const { return survives_loads_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> c);
  // Recomputes the cached hierarchy flag here and below, running on_enable/on_disable.
  void refresh_hierarchy();

  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool active_in_hierarchy_ = true;
  bool survives_loads_ = false;
};

// Whether `layer` is one of the bits of `mask`.
constexpr bool layer_in_mask(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// Shows or hides an object that may be gone (nothing then).
inline void set_active(const Weak<GameObject>& object, bool on) {
  if (auto* o = object.get()) o->set_active(on);
}

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *c;
  // A class that declares no update of its own (nor a base between it and Component) never
  // enters the frame's lists, not even while it is hidden.
  c->updates_ = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  c->late_updates_ = !std::is_same_v<decltype(&T::late_update), void (Component::*)()>;
  if constexpr (requires { T::kOnlyShows; }) c->only_shows_ = T::kOnlyShows;
  c->class_key_ = &ComponentKey<T>::key;
  attach(std::move(c));
  return ref;
}

template <class T>
T* GameObject::get_component() const {
  for (const auto& c : components_) {
    if (auto* t = component_cast<T>(c.get()); t && !c->destroying()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy()) return nullptr;
  if (auto* t = get_component<T>()) return t;
  for (auto* ch : children_) {
    if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::get_components_in_children(std::vector<T*>& out, bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy()) return;
  for (const auto& c : components_) {
    if (auto* t = component_cast<T>(c.get()); t && !c->destroying()) out.push_back(t);
  }
  for (auto* ch : children_) ch->get_components_in_children(out, include_inactive);
}

}  // namespace bv

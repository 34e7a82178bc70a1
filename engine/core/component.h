#pragma once
// A component: behaviour hung on a GameObject. The world calls, in this order: awake() and
// on_enable() at the first safe point after creation (so a scene builder or prefab factory can
// set fields first), start() at the start of the next frame the component is active, then
// update() and late_update() every frame while active and enabled, on_disable() when hidden or
// disabled, on_destroy() when destroyed.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/routine.h"

namespace bv {

class GameObject;
struct Transform;

// One address per component class: a component records its own class's key when it is added,
// so a lookup of a final class compares keys instead of walking type information.
template <class T>
struct ComponentKey {
  static constexpr char key = 0;
};

// A physics body meeting a box or another body (physics_body.h): the object met, and the normal
// of the contact pointing from it towards the receiver.
struct Collision {
  GameObject* other = nullptr;
  Vec3 normal{};
};

class Component : public Entity {
 public:
  ~Component() override = default;

  GameObject& game_object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Every frame phase asks it: inline, on the object's own cached hierarchy flag.
  bool is_active_and_enabled() const { return enabled_ && !destroying() && *object_active_; }

  virtual void awake() {}
  virtual void start() {}
  // Only classes that declare these are called each frame (GameObject::add_component tells the
  // world), so a frame's work grows with the components that do something each frame. A class
  // whose per-frame work only changes what is drawn (layout, looks, sound) says so with
  // `static constexpr bool kOnlyShows = true;`: it is not called while nothing is drawn.
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  // Once when a contact begins; both objects' components hear of it.
  virtual void on_collision_enter(const Collision& /*collision*/) {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_quit() {}
  // Frames are drawn again after a stretch with none (World::set_drawn): a component that left
  // its looks untouched meanwhile shows its state now, before the next frame is drawn.
  virtual void on_drawn() {}
  // Answers a message by name; returns false when this component has no such method.
  virtual bool receive(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }
  // Whether receive() takes `name`, without calling it (a scene's named bindings are checked
  // with it).
  virtual bool answers(std::string_view /*name*/) const { return false; }

  // Starts a routine owned by this component; it ends when the component is destroyed.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id) { Scheduler::stop(id); }
  void stop_all_routines() { Scheduler::stop_owner(uid()); }
  // Calls the named method (see receive) after `delay` seconds of game time.
  void invoke(std::string method, double delay);

 protected:
  // A component whose update() and late_update() would do nothing for now (a tween between
  // plays, an emitter with no particles) leaves the frame's lists until it has work again, so
  // the frame's cost follows the components that have something to do.
  void set_idle(bool idle);

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend T* component_cast(Component* c);
  GameObject* object_ = nullptr;
  const bool* object_active_ = nullptr;  // the object's active_in_hierarchy flag
  const void* class_key_ = nullptr;      // &ComponentKey<its class>::key
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabled_called_ = false;  // on_enable has run without a matching on_disable
  bool updates_ = true;          // the class declares update() (set by GameObject::add_component)
  bool late_updates_ = true;
  bool only_shows_ = false;    // its per-frame work only shows: skipped while nothing is drawn
  bool idle_ = false;          // set_idle: out of the frame's lists while shown and enabled
  bool walked_ = false;        // in the frame's lists of active components with per-frame work
  bool start_queued_ = false;  // waiting in the start queue
  uint64_t order_ = 0;         // creation order, from 1 once awake has run; 0 before
};

// `c` as a T, or null: a key compare for final classes, a dynamic_cast for the others.
template <class T>
T* component_cast(Component* c) {
  if constexpr (std::is_final_v<T>) {
    return c->class_key_ == &ComponentKey<T>::key ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

// Singletons: a class's static `instance` is set when its object starts and cleared when it is
// destroyed. A second instance logs the message and must skip its set-up.
template <class T>
bool claim_singleton(T*& slot, T* self, std::string_view class_prefix = "");
void log_second_singleton(std::string_view class_prefix);

template <class T>
bool claim_singleton(T*& slot, T* self, std::string_view class_prefix) {
  if (slot && slot != self) {
    log_second_singleton(class_prefix);
    return false;
  }
  slot = self;
  return true;
}

template <class T>
void release_singleton(T*& slot, T* self) {
  if (slot == self) slot = nullptr;
}

}  // namespace bv

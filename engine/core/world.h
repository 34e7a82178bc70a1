#pragma once
// The live world and its frame loop. One thread, one frame loop; each frame:
//   input hooks, start() of new components, update() in creation order, routine resumption,
//   late_update(), end-of-frame callbacks, then pending scene loads (drawing is the front
//   end's, after step()).
// Creation, destruction and scene switches requested during a phase take effect at the safe
// point that ends the phase.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace bv {

class World {
 public:
  using SceneBuilder = std::function<void()>;
  using PrefabFactory = std::function<GameObject&()>;

  static GameObject& create(std::string name, GameObject* parent = nullptr);
  // A name anywhere in the world (an active object preferred), or a path "A/B/C" whose first
  // part is matched anywhere and the rest below it.
  static GameObject* find(std::string_view name_or_path);
  static std::vector<GameObject*> roots();
  static size_t object_count();
  // The components the frame's update phase walks: active, enabled and not idle ones whose
  // class has per-frame work, less those that only show while nothing is drawn (one hidden,
  // disabled or idle since the last phase leaves the list when it ends).
  static size_t updater_count();
  template <class T>
  static T* find_component();
  // Fills `out` (cleared first) with every T of the world in hierarchy order: roots in creation
  // order, each depth first. Callers keep `out` between frames so the scan allocates nothing.
  template <class T>
  static void components(std::vector<T*>& out, bool include_inactive = false);

  // Destroys the object with its children and their routines, now or after `delay` seconds.
  static void destroy(GameObject* object, double delay = 0);
  static void destroy(Component* component);

  static void register_scene(std::string name, SceneBuilder builder);
  static void register_prefab(std::string name, PrefabFactory factory);
  static bool has_prefab(std::string_view name);
  // Creates a registered prefab at a position; null (and an error line) when unknown.
  static GameObject* instantiate(std::string_view prefab, Vec3 position,
                                 GameObject* parent = nullptr);
  // Replaces the scene at the end of this frame; objects marked to survive loads are kept.
  static void load_scene(std::string name);
  // The same, completing at the end of the next frame.
  static void load_scene_async(std::string name);
  static const std::string& scene_name();
  static bool scene_loading();

  // One-shot callback at the end of this frame.
  static void at_end_of_frame(std::function<void()> fn);
  // Runs at the start of every frame, before start(); the front ends and UI input use it.
  static void add_input_hook(std::function<void()> fn);
  // Runs after the frame's end-of-frame callbacks; engine services (HTTP polling) use it.
  static void add_frame_end_hook(std::function<void()> fn);

  static void step(double game_dt, double real_dt);
  static void step_fixed() { step(Time::fixed_step(), Time::fixed_step()); }

  // Whether frames are drawn (on unless a run that shows nothing, the simulator, turns it off).
  // While off, components that only show are not called each frame; turning it on brings them
  // back and calls every component's on_drawn(), so the next drawn frame shows the state as if
  // every frame had been drawn.
  static bool drawn();
  static void set_drawn(bool on);

  static void application_pause(bool paused);
  static void application_quit();

  // Destroys everything, ends every routine, forgets hooks and registries, resets the clock:
  // a fresh world for the next test.
  static void reset();
  // Runs pending awake/on_enable calls and destructions now (scene builders and tests).
  static void flush();

 private:
  friend class GameObject;
  friend class Component;
  static const std::vector<std::unique_ptr<GameObject>>& objects();
  static bool is_root(const GameObject& o) { return !o.parent() && !o.destroying(); }
  static void queue_awake(Component* c);
  // A woken component has become active and enabled (just before its on_enable), or has
  // stopped being so: it joins the frame's lists and the start queue, or leaves them.
  static void enabled(Component* c);
  static void disabled(Component* c);
  static void enlist(std::vector<Component*>& list, Component* c);
  static void drop_stale();
  static bool walks(const Component& c, bool drawn);
  template <class Call>
  static void run_phase(std::vector<Component*>& list, Call call);
  // The two halves of flush, one batch each; true when they did anything.
  static bool wake_batch();
  static bool destroy_batch();
  static void forget(GameObject* o);
  static void retire(Component* c);
};

template <class T>
T* World::find_component() {
  for (auto* r : roots()) {
    if (auto* c = r->get_component_in_children<T>(true)) return c;
  }
  return nullptr;
}

template <class T>
void World::components(std::vector<T*>& out, bool include_inactive) {
  out.clear();
  for (const auto& o : objects()) {
    if (is_root(*o)) o->get_components_in_children(out, include_inactive);
  }
}

}  // namespace bv

#include "engine/core/world.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/input.h"
#include "engine/log/log.h"

namespace bv {
namespace {

struct DelayedDestroy {
  Weak<GameObject> object;
  double due;
};

struct State {
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<Component*> components;  // creation order
  uint64_t next_order = 1;
  // The active and enabled components whose class declares update() or late_update(), in
  // creation order. One that stops being active stays until the end of the phase (`stale`).
  std::vector<Component*> updaters;
  std::vector<Component*> late_updaters;
  bool stale = false;
  bool drawn = true;
  // The list a phase is walking and its position, so a component shown meanwhile joins it
  // in creation order: after the position it is called this frame, before it is not.
  const std::vector<Component*>* walking = nullptr;
  size_t cursor = 0;
  std::vector<Component*> awake_queue;
  std::vector<Component*> start_queue;
  std::vector<Entity*> destroy_queue;  // objects and components marked for destruction
  // Spare buffers the queues swap with when a batch is taken (see Batch).
  std::vector<Component*> awake_spare;
  std::vector<Component*> start_spare;
  std::vector<Entity*> destroy_spare;
  std::vector<std::function<void()>> end_of_frame_spare;
  std::vector<DelayedDestroy> delayed;
  std::map<std::string, World::SceneBuilder, std::less<>> scenes;
  std::map<std::string, World::PrefabFactory, std::less<>> prefabs;
  std::string scene;
  std::string pending_scene;
  int64_t pending_frame = -1;
  bool in_frame = false;
  bool in_event = false;  // an application event is calling every component
  std::vector<std::function<void()>> end_of_frame;
  std::vector<std::function<void()>> input_hooks;
  std::vector<std::function<void()>> frame_end_hooks;
};

// Asked many times a frame: inlined, so only the guard's test is left.
[[gnu::always_inline]] inline State& S() {
  static State s;
  return s;
}

// A queue's pending entries, taken out so new ones can queue meanwhile. The buffers go round
// between the queue and its spare, so a steady frame allocates nothing; a nested take (a flush
// from inside awake) simply starts a fresh buffer.
template <class T>
class Batch {
 public:
  Batch(std::vector<T>& queue, std::vector<T>& spare) : spare_(spare) {
    items_.swap(spare);  // empty, with the capacity of earlier batches
    items_.swap(queue);
  }
  ~Batch() {
    items_.clear();
    spare_.swap(items_);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<T>& spare_;
  std::vector<T> items_;
};

void mark_subtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (auto* ch : o->children()) mark_subtree(ch, out);
}

}  // namespace

GameObject& World::create(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *obj;
  S().objects.push_back(std::move(obj));
  if (parent) ref.set_parent(parent);
  return ref;
}

GameObject* World::find(std::string_view name_or_path) {
  const auto slash = name_or_path.find('/');
  const auto head = name_or_path.substr(0, slash);
  GameObject* inactive = nullptr;
  for (auto& o : S().objects) {
    if (o->destroying() || o->name != head) continue;
    GameObject* hit =
        slash == std::string_view::npos ? o.get() : o->find_child(name_or_path.substr(slash + 1));
    if (!hit) continue;
    if (hit->active_in_hierarchy()) return hit;
    if (!inactive) inactive = hit;
  }
  return inactive;
}

std::vector<GameObject*> World::roots() {
  std::vector<GameObject*> out;
  for (auto& o : S().objects) {
    if (is_root(*o)) out.push_back(o.get());
  }
  return out;
}

const std::vector<std::unique_ptr<GameObject>>& World::objects() {
  return S().objects;
}

size_t World::object_count() {
  return S().objects.size();
}

size_t World::updater_count() {
  return S().updaters.size();
}

void World::queue_awake(Component* c) {
  S().awake_queue.push_back(c);
}

void World::enlist(std::vector<Component*>& list, Component* c) {
  auto& s = S();
  if (list.empty() || list.back()->order_ < c->order_) {
    list.push_back(c);
    return;
  }
  const auto at = std::upper_bound(list.begin(), list.end(), c->order_,
                                   [](uint64_t order, Component* x) { return order < x->order_; });
  const auto index = static_cast<size_t>(at - list.begin());
  list.insert(at, c);
  if (s.walking == &list && index <= s.cursor) ++s.cursor;
}

// Whether a phase calls `c`: active, enabled, not idle, and not one that only shows while
// nothing is drawn.
inline bool World::walks(const Component& c, bool drawn) {
  return c.is_active_and_enabled() && !c.idle_ && (drawn || !c.only_shows_);
}

// Drops the components that are no longer active and enabled from both lists at once (their
// `walked_` flag covers both).

void World::drop_stale() {
  auto& s = S();
  if (!std::exchange(s.stale, false)) return;
  const auto gone = [drawn = s.drawn](Component* c) {
    if (walks(*c, drawn)) return false;
    c->walked_ = false;
    return true;
  };
  std::erase_if(s.updaters, gone);
  std::erase_if(s.late_updaters, gone);
}

void World::enabled(Component* c) {
  auto& s = S();
  if (c->order_ == 0) return;  // wake_batch lists it once it has its place
  if (!c->started_ && !c->start_queued_) {
    c->start_queued_ = true;
    s.start_queue.push_back(c);
  }
  if (c->walked_ || c->idle_ || (c->only_shows_ && !s.drawn) || !(c->updates_ || c->late_updates_))
    return;
  c->walked_ = true;
  if (c->updates_) enlist(s.updaters, c);
  if (c->late_updates_) enlist(s.late_updaters, c);
}

void World::disabled(Component* c) {
  if (c->walked_) S().stale = true;
}

void World::destroy(GameObject* object, double delay) {
  if (!object || object->destroying()) return;
  if (delay > 0) {
    S().delayed.push_back({Weak<GameObject>(object), Time::time() + delay});
    return;
  }
  std::vector<GameObject*> subtree;
  mark_subtree(object, subtree);
  for (auto* o : subtree) {
    for (auto& c : o->components_) {
      Scheduler::stop_owner(c->uid());
      c->mark_destroying();
    }
    o->mark_destroying();
  }
  S().destroy_queue.push_back(object);
}

void World::destroy(Component* component) {
  if (!component || component->destroying()) return;
  Scheduler::stop_owner(component->uid());
  component->mark_destroying();
  S().destroy_queue.push_back(component);
}

// Once only: a component destroyed alone and then with its object before the safe point must
// not hear on_disable or on_destroy twice.
void World::retire(Component* c) {
  disabled(c);
  if (std::exchange(c->enabled_called_, false)) c->on_disable();
  if (std::exchange(c->awoken_, false)) c->on_destroy();
}

void World::forget(GameObject* o) {
  for (auto* ch : std::vector<GameObject*>(o->children_)) forget(ch);
  for (auto& c : o->components_) retire(c.get());
}

bool World::wake_batch() {
  auto& s = S();
  bool woke = false;
  for (auto* c : Batch(s.awake_queue, s.awake_spare)) {
    if (c->destroying() || c->awoken_ || !c->game_object().active_in_hierarchy()) continue;
    c->awoken_ = true;
    c->awake();
    if (c->enabled_ && !c->enabled_called_ && c->is_active_and_enabled()) {
      c->enabled_called_ = true;
      c->on_enable();
    }
    s.components.push_back(c);
    c->order_ = s.next_order++;
    c->start_queued_ = true;
    s.start_queue.push_back(c);
    if (c->is_active_and_enabled()) enabled(c);
    woke = true;
  }
  return woke;
}

bool World::destroy_batch() {
  auto& s = S();
  Batch doomed(s.destroy_queue, s.destroy_spare);
  if (doomed.empty()) return false;
  std::vector<Component*> lone;
  for (auto* e : doomed) {
    if (auto* o = dynamic_cast<GameObject*>(e)) {
      forget(o);
      if (o->parent_) std::erase(o->parent_->children_, o);
      o->parent_ = nullptr;
    } else if (auto* c = dynamic_cast<Component*>(e)) {
      retire(c);
      lone.push_back(c);
    }
  }
  auto gone = [](Component* c) { return c->destroying(); };
  std::erase_if(s.components, gone);
  std::erase_if(s.updaters, gone);
  std::erase_if(s.late_updaters, gone);
  std::erase_if(s.start_queue, gone);
  std::erase_if(s.awake_queue, gone);
  for (auto* c : lone) {
    std::erase_if(c->object_->components_, [c](auto& p) { return p.get() == c; });
  }
  std::erase_if(s.objects, [](auto& o) { return o->destroying(); });
  return true;
}

void World::flush() {
  if (S().awake_queue.empty() && S().destroy_queue.empty()) return;
  for (bool again = true; again;) {
    const bool woke = wake_batch();
    again = destroy_batch() || woke;
  }
}

void World::register_scene(std::string name, SceneBuilder builder) {
  S().scenes[std::move(name)] = std::move(builder);
}

void World::register_prefab(std::string name, PrefabFactory factory) {
  S().prefabs[std::move(name)] = std::move(factory);
}

bool World::has_prefab(std::string_view name) {
  return S().prefabs.count(name) != 0;
}

GameObject* World::instantiate(std::string_view prefab, Vec3 position, GameObject* parent) {
  auto it = S().prefabs.find(prefab);
  if (it == S().prefabs.end()) {
    Log::error("no prefab named " + std::string(prefab));
    return nullptr;
  }
  GameObject& o = it->second();
  if (parent) o.set_parent(parent);
  o.transform.local_position = position;
  // Mid-phase only the prefab wakes: destructions wait for the phase's safe point, and the
  // component lists being walked must not shrink under the walker.
  if (S().in_frame || S().in_event) {
    while (wake_batch()) {
    }
  } else {
    flush();
  }
  return &o;
}

namespace {
// The frame a request belongs to: the running one, or between frames the next one.
int64_t request_frame() {
  return Time::frame_count() + (S().in_frame ? 0 : 1);
}
}  // namespace

void World::load_scene(std::string name) {
  S().pending_scene = std::move(name);
  S().pending_frame = request_frame();
}

void World::load_scene_async(std::string name) {
  S().pending_scene = std::move(name);
  S().pending_frame = request_frame() + 1;
}

const std::string& World::scene_name() {
  return S().scene;
}

bool World::scene_loading() {
  return !S().pending_scene.empty();
}

namespace {

void switch_scene() {
  auto& s = S();
  if (s.pending_scene.empty() || Time::frame_count() < s.pending_frame) return;
  const std::string name = std::exchange(s.pending_scene, {});
  auto it = s.scenes.find(name);
  if (it == s.scenes.end()) {
    Log::error("no scene named " + name);
    return;
  }
  for (auto* r : World::roots()) {
    if (!r->survives_loads()) World::destroy(r);
  }
  World::flush();
  s.scene = name;
  it->second();
  World::flush();
}

// Components added during the walk wait for the next frame; the list is indexed because it may
// grow meanwhile.
template <class F>
void each_of(std::vector<Component*>& v, F&& f) {
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = v[i];
    if (c->destroying()) continue;
    f(c);
  }
}

template <class F>
void each_component(F&& f) {
  each_of(S().components, f);
}

void run_hooks(const std::vector<std::function<void()>>& hooks) {
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

void run_delayed_destroys() {
  auto& d = S().delayed;
  std::vector<GameObject*> due;
  std::erase_if(d, [&](DelayedDestroy& x) {
    if (!x.object) return true;
    if (!Time::reached(x.due)) return false;
    due.push_back(x.object.get());
    return true;
  });
  for (auto* o : due) World::destroy(o);
}

}  // namespace

// One per-frame phase over the active components that have per-frame work. Components woken
// during the phase (later in creation order than any before it) wait for the next frame.
template <class Call>
void World::run_phase(std::vector<Component*>& list, Call call) {
  auto& s = S();
  const uint64_t woken_before = s.next_order;
  s.walking = &list;
  for (s.cursor = 0; s.cursor < list.size(); ++s.cursor) {
    Component* c = list[s.cursor];
    if (c->order_ >= woken_before) break;
    if (walks(*c, s.drawn)) call(c);
  }
  s.walking = nullptr;
  drop_stale();
}

void World::step(double game_dt, double real_dt) {
  auto& s = S();
  Time::begin_frame(game_dt, real_dt);
  s.in_frame = true;
  Input::begin_frame();
  run_hooks(s.input_hooks);
  flush();

  for (auto* c : Batch(s.start_queue, s.start_spare)) {
    c->start_queued_ = false;
    // A hidden or disabled one waits out of the queue: enabled() queues it again.
    if (c->started_ || !c->is_active_and_enabled()) continue;
    c->started_ = true;
    c->start();
  }
  flush();

  run_phase(s.updaters, [](Component* c) {
    if (c->started_) c->update();
  });
  run_delayed_destroys();
  flush();

  Scheduler::resume_due();
  flush();

  run_phase(s.late_updaters, [](Component* c) {
    if (c->started_) c->late_update();
  });
  flush();

  for (auto& fn : Batch(s.end_of_frame, s.end_of_frame_spare)) fn();
  run_hooks(s.frame_end_hooks);
  flush();

  switch_scene();
  s.in_frame = false;
}

void World::at_end_of_frame(std::function<void()> fn) {
  S().end_of_frame.push_back(std::move(fn));
}

void World::add_input_hook(std::function<void()> fn) {
  S().input_hooks.push_back(std::move(fn));
}

void World::add_frame_end_hook(std::function<void()> fn) {
  S().frame_end_hooks.push_back(std::move(fn));
}

namespace {
// Application events come between frames but walk the component list like a frame phase.
template <class F>
void application_event(F&& f) {
  const bool nested = std::exchange(S().in_event, true);
  each_component(f);
  S().in_event = nested;
}
}  // namespace

bool World::drawn() {
  return S().drawn;
}

void World::set_drawn(bool on) {
  auto& s = S();
  if (s.drawn == on) return;
  s.drawn = on;
  if (!on) {
    s.stale = true;  // those that only show leave the lists at the next phase's end
    if (!s.in_frame) drop_stale();
    return;
  }
  for (Component* c : s.components) {
    if (c->awoken_ && !c->destroying() && c->is_active_and_enabled()) enabled(c);
  }
  application_event([](Component* c) {
    if (c->awoken_) c->on_drawn();
  });
  flush();
}

void World::application_pause(bool paused) {
  application_event([paused](Component* c) {
    if (c->awoken_) c->on_application_pause(paused);
  });
  flush();
}

void World::application_quit() {
  application_event([](Component* c) {
    if (c->awoken_) c->on_application_quit();
  });
  flush();
}

void World::reset() {
  auto& s = S();
  for (auto* r : roots()) destroy(r);
  flush();
  Scheduler::reset();
  s = State{};
  Time::reset();
  Input::reset();
}

}  // namespace bv

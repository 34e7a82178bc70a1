/*
 * Each frame process_frame replays the touches in order, then updates the hover pointer; both
 * routes end in dispatch, which calls the PointerTarget components on the collider's object. The
 * state belongs to the hook's lambda, while installed() keeps only a weak reference through which
 * install and hovered find it. Colliders are kept as Weak between frames, so one destroyed in the
 * meantime is not reached through a stale pointer.
 */
#include "engine/widgets/ui_input.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/pointer_target.h"
#include "engine/widgets/screen.h"

namespace bv {
namespace {

struct HeldTouch {
  int id;
  Weak<Collider> collider;  // null when the touch began over nothing
  Vec2 last_pixel;
};

// Lives as long as the world's input hook holds it, so a world reset uninstalls cleanly.
struct InputState {
  std::vector<HeldTouch> held;
  Weak<Collider> hovered;
};

std::weak_ptr<InputState>& installed() {
  static std::weak_ptr<InputState> state;
  return state;
}

// Targets are collected first: a callback may add or remove components.
template <class F>
void dispatch(Collider* collider, F&& event) {
  if (!collider) return;
  std::vector<Weak<PointerTarget>> targets;
  for (const auto& c : collider->game_object().components()) {
    if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && !t->destroying()) {
      targets.emplace_back(t);
    }
  }
  for (auto& t : targets) {
    if (t) event(*t);
  }
}

void touch_began(InputState& s, const Touch& t) {
  // A repeated Began for an id still held replaces the old entry, which keeps at most one entry
  // per id for the searches below.
  std::erase_if(s.held, [&](const HeldTouch& h) { return h.id == t.id; });
  Collider* c = UiInput::hit(t.position);
  s.held.push_back({t.id, Weak<Collider>(c), t.position});
  const Vec2 world = Screen::pixel_to_world(t.position);
  dispatch(c, [&](PointerTarget& p) { p.pointer_down(world); });
}

void touch_moved(HeldTouch& h, const Touch& t) {
  // Measured from the last handled pixel, so the deltas of one touch add up to its whole travel.
  const Vec2 delta = t.position - h.last_pixel;
  h.last_pixel = t.position;
  if (delta == Vec2{}) return;
  const Vec2 world = Screen::pixel_to_world(t.position);
  dispatch(h.collider.get(), [&](PointerTarget& p) { p.pointer_drag(world, delta); });
}

void touch_ended(InputState& s, const Touch& t) {
  auto it = std::find_if(s.held.begin(), s.held.end(), [&](auto& h) { return h.id == t.id; });
  if (it == s.held.end()) return;
  Collider* c = it->collider.get();
  // The collider is read before this erase destroys the entry, and the entry is gone before any
  // callback runs.
  s.held.erase(it);
  // True only if the collider pressed is also the topmost one at release: press a button, slide
  // off it, and its targets get pointer_up(false).
  const bool over = c && UiInput::hit(t.position) == c;
  dispatch(c, [&](PointerTarget& p) { p.pointer_up(over); });
}

void update_hover(InputState& s) {
  Vec2 pixel;
  Collider* now = Input::hover(pixel) ? UiInput::hit(pixel) : nullptr;
  Collider* before = s.hovered.get();
  if (now == before) return;
  // Stored before the callbacks, so UiInput::hovered() already gives the new collider inside them.
  s.hovered = Weak<Collider>(now);
  dispatch(before, [](PointerTarget& p) { p.pointer_hover(false); });
  dispatch(now, [](PointerTarget& p) { p.pointer_hover(true); });
}

void process_frame(InputState& s) {
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Began) {
      touch_began(s, t);
      continue;
    }
    if (t.phase == TouchPhase::Ended) {
      touch_ended(s, t);
      continue;
    }
    auto it = std::find_if(s.held.begin(), s.held.end(), [&](auto& h) { return h.id == t.id; });
    if (it != s.held.end()) touch_moved(*it, t);
  }
  // Runs after the touches, so the hit test sees whatever their callbacks changed.
  update_hover(s);
}

}  // namespace

void UiInput::install() {
  if (!installed().expired()) return;
  auto state = std::make_shared<InputState>();
  installed() = state;
  // The lambda's copy of the pointer is the one that keeps the state alive after this returns;
  // when the hook is dropped, installed() expires and install() can run again.
  World::add_input_hook([state] { process_frame(*state); });
}

Collider* UiInput::hovered() {
  const auto state = installed().lock();
  return state ? state->hovered.get() : nullptr;
}

Collider* UiInput::hit(Vec2 pixel) {
  return hit_world(Screen::pixel_to_world(pixel));
}

Collider* UiInput::hit_world(Vec2 world) {
  static std::vector<Collider*> colliders;  // kept: hit tests run every frame
  World::components(colliders);
  Collider* best = nullptr;
  Collider::Stacking best_stacking;
  for (auto* c : colliders) {
    if (!c->is_active_and_enabled() || !c->contains(world)) continue;
    const Collider::Stacking s = c->stacking();
    // best_stacking has no meaning until best is set, hence the order of the test. With >=, the
    // later of two equal colliders wins.
    if (!best || s >= best_stacking) {
      best = c;
      best_stacking = s;
    }
  }
  return best;
}

}  // namespace bv

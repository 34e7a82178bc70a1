/*
 * Keeps a component's enabled flag, its on_enable and on_disable calls and its reports to the
 * world in step, and starts routines under the component's uid. It shares enabled_called_ with
 * GameObject::refresh_hierarchy, so neither side repeats a callback the other has made.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace bv {
namespace {

Routine invoke_later(Component* target, std::string method, double delay) {
  co_await seconds(delay);
  target->receive(method, {});
}

}  // namespace

Transform& Component::transform() const {
  return object_->transform;
}

const std::string& Component::name() const {
  return object_->name;
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // While the object is hidden only the flag is stored; refresh_hierarchy reads it when the object
  // is shown.
  if (!awoken_ || !object_->active_in_hierarchy()) return;
  if (on && !enabled_called_) {
    // Set before the callback, so on_enable may itself disable the component and still get its
    // on_disable.
    enabled_called_ = true;
    World::enabled(this);
    on_enable();
  } else if (!on && enabled_called_) {
    enabled_called_ = false;
    World::disabled(this);
    on_disable();
  }
}

void Component::set_idle(bool idle) {
  if (idle_ == idle) return;
  idle_ = idle;
  if (idle) {
    World::disabled(this);
  } else if (enabled_called_) {
    World::enabled(this);
  }
}

RoutineId Component::start_routine(Routine routine) {
  // The routine is dropped here, and 0 tells the caller that nothing started.
  if (destroying()) return 0;
  return Scheduler::adopt(uid(), std::move(routine));
}

void Component::invoke(std::string method, double delay) {
  start_routine(invoke_later(this, std::move(method), delay));
}

void log_second_singleton(std::string_view class_prefix) {
  std::string line(class_prefix);
  line += "Cannot have two instances of singleton. Self destruction in 3...";
  Log::info(line);
}

}  // namespace bv

/*
 * Keeps the started coroutines in one list and, on each pass, resumes those whose wait is over. A
 * co_await fills in the wait state that the whole chain shares; resume_due() tests it and resumes
 * the innermost frame, the leaf. When that frame ends, control passes straight to its parent, or
 * the wait is marked done and the root frame is destroyed. Entries leave the list only in sweep()
 * and reset(), so stopping a routine during a pass shifts no indexes.
 */
#include "engine/core/routine.h"

#include <exception>
#include <vector>

#include "engine/core/clock.h"
#include "engine/log/log.h"

namespace bv {
namespace {

// `root` is the outermost frame. An awaited child is held inside its parent's frame, so destroying
// the root frees the whole chain.
struct Entry {
  RoutineId id = 0;
  uint64_t owner = 0;
  Routine::Handle root;
  std::shared_ptr<RoutineWait> wait;
  bool executing = false;
  bool cancelled = false;
};

struct State {
  std::vector<Entry> entries;
  RoutineId next_id = 1;
};

State& state() {
  static State s;
  return s;
}

void destroy_frame(Entry& e) {
  if (e.root) e.root.destroy();
  e.root = {};
}

// A routine may be stopped while it runs, even by itself, and a running frame must not be
// destroyed. It is then only flagged, and resume_due() destroys it once it has suspended.
void cancel(Entry& e) {
  e.cancelled = true;
  if (!e.executing) destroy_frame(e);
}

void sweep() {
  auto& v = state().entries;
  std::erase_if(v, [](const Entry& e) { return !e.root && !e.executing; });
}

}  // namespace

bool RoutineWait::ready() const {
  const int64_t frame = Time::frame_count();
  // Tested before the kind, so seconds(0) still waits for a later frame and a predicate is not
  // called in the frame that set it.
  if (frame <= after_frame) return false;
  switch (kind) {
    case Kind::None:
      return true;
    case Kind::Frames:
      return frame >= until_frame;
    case Kind::GameTime:
      return Time::reached(until_time);
    case Kind::RealTime:
      return Time::real_reached(until_time);
    case Kind::Predicate:
      return predicate && predicate();
  }
  return true;
}

Routine Routine::promise_type::get_return_object() {
  auto h = Handle::from_promise(*this);
  wait->leaf = h;
  return Routine(h);
}

// Returning from here leads on to final_suspend(), so a parent awaiting a routine that threw
// resumes as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& ex) {
    Log::error(std::string("routine ended by exception: ") + ex.what());
  } catch (...) {
    Log::error("routine ended by an unknown exception");
  }
}

std::coroutine_handle<> Routine::promise_type::Final::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    // The parent becomes the leaf again and runs on in the same pass, without waiting for another
    // frame.
    p.wait->leaf = p.parent;
    return p.parent;
  }
  p.wait->done = true;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
  // The child's chain now reports its waits through the parent's shared state.
  auto shared = parent.promise().wait;
  auto child_wait = child.handle_.promise().wait;
  shared->kind = child_wait->kind;
  shared->after_frame = child_wait->after_frame;
  shared->until_frame = child_wait->until_frame;
  shared->until_time = child_wait->until_time;
  shared->predicate = std::move(child_wait->predicate);
  shared->leaf = child_wait->leaf;
  // Walks from the child's leaf up to the child itself, whose parent is still unset. If B already
  // awaits C when A awaits B, both C and B move to A's wait state.
  for (auto h = Handle::from_address(child_wait->leaf.address()); h; h = h.promise().parent) {
    h.promise().wait = shared;
  }
  child.handle_.promise().parent = parent;
}

// The spec holds relative amounts, which become absolute when awaited: seconds(0.5) awaited at
// game time 2 is due at 2.5, and frames(3) awaited in frame 10 is due in frame 13.
void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& w = *h.promise().wait;
  w.kind = spec.kind;
  w.after_frame = Time::frame_count();
  w.until_frame = spec.until_frame + Time::frame_count();
  w.until_time = spec.until_time +
                 (spec.kind == RoutineWait::Kind::RealTime ? Time::real_time() : Time::time());
  w.predicate = std::move(spec.predicate);
  w.leaf = h;
}

namespace {
WaitAwaiter make_wait(RoutineWait::Kind kind, int64_t frames, double time,
                      std::function<bool()> predicate = {}) {
  WaitAwaiter w;
  w.spec.kind = kind;
  w.spec.until_frame = frames;
  w.spec.until_time = time;
  w.spec.predicate = std::move(predicate);
  return w;
}
}  // namespace

WaitAwaiter next_frame() {
  return make_wait(RoutineWait::Kind::None, 0, 0);
}
WaitAwaiter frames(int n) {
  return make_wait(RoutineWait::Kind::Frames, n < 1 ? 1 : n, 0);
}
WaitAwaiter seconds(double s) {
  return make_wait(RoutineWait::Kind::GameTime, 0, s);
}
WaitAwaiter real_seconds(double s) {
  return make_wait(RoutineWait::Kind::RealTime, 0, s);
}
WaitAwaiter until(std::function<bool()> predicate) {
  return make_wait(RoutineWait::Kind::Predicate, 0, 0, std::move(predicate));
}

RoutineId Scheduler::adopt(uint64_t owner, Routine routine) {
  if (routine.done()) return 0;
  auto& s = state();
  Entry e;
  e.id = s.next_id++;
  e.owner = owner;
  // Must come before release(), which empties the handle and would make wait() return null.
  e.wait = routine.wait();
  e.root = routine.release();
  s.entries.push_back(std::move(e));
  return s.entries.back().id;
}

void Scheduler::stop(RoutineId id) {
  for (auto& e : state().entries) {
    if (e.id == id) cancel(e);
  }
}

void Scheduler::stop_owner(uint64_t owner) {
  for (auto& e : state().entries) {
    if (e.owner == owner) cancel(e);
  }
}

bool Scheduler::running(RoutineId id) {
  for (const auto& e : state().entries) {
    if (e.id == id) return e.root && !e.cancelled;
  }
  return false;
}

size_t Scheduler::count() {
  size_t n = 0;
  for (const auto& e : state().entries) n += (e.root && !e.cancelled) ? 1 : 0;
  return n;
}

void Scheduler::resume_due() {
  auto& v = state().entries;
  // Routines started during this pass are not resumed in it (their waits are not yet due).
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) {
    if (!v[i].root || v[i].cancelled || !v[i].wait->ready()) continue;
    auto wait = v[i].wait;
    auto leaf = wait->leaf;
    v[i].executing = true;
    leaf.resume();
    // Resuming may have started routines, growing the vector: index again.
    Entry& e = v[i];
    e.executing = false;
    if (e.cancelled || wait->done) destroy_frame(e);
  }
  sweep();
}

// next_id is kept, so an id from before a reset never matches a later routine.
void Scheduler::reset() {
  for (auto& e : state().entries) destroy_frame(e);
  state().entries.clear();
}

}  // namespace bv

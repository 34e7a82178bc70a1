#pragma once
// Step routines: C++20 coroutines resumed by the world's scheduler once per frame.
//
// Starting a routine runs it at once, inside the caller, up to its first wait. A wait always
// resumes on a later frame. Every routine belongs to an owner (a component, or 0 for the world);
// destroying the owner ends its routines without resuming them. Pass parameters by value and
// never write a capturing lambda as a coroutine: captures dangle after the first wait.
//
//   Routine Blink(Label* l) { for (;;) { l->visible = !l->visible; co_await seconds(0.5); } }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace bv {

// What the innermost suspended routine of a chain is waiting for. Shared by a routine and the
// routines it awaits, so the scheduler sees one wait per started routine.
struct RoutineWait {
  enum class Kind { None, Frames, GameTime, RealTime, Predicate };
  Kind kind = Kind::None;
  int64_t after_frame = 0;  // never resumes in or before this frame
  int64_t until_frame = 0;
  double until_time = 0;
  std::function<bool()> predicate;
  bool done = false;
  std::coroutine_handle<> leaf;
  bool ready() const;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineWait> wait = std::make_shared<RoutineWait>();
    std::coroutine_handle<promise_type> parent;

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }
  std::shared_ptr<RoutineWait> wait() const { return handle_ ? handle_.promise().wait : nullptr; }

  // `co_await child(...)` inside a routine waits until the child ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const { return child.done(); }
  void await_suspend(Handle parent);
  void await_resume() {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

// Awaitables. Each records its wait in the awaiting routine's shared wait state.
struct WaitAwaiter {
  RoutineWait spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

WaitAwaiter next_frame();
WaitAwaiter frames(int n);
WaitAwaiter seconds(double s);       // game time
WaitAwaiter real_seconds(double s);  // wall-clock time
WaitAwaiter until(std::function<bool()> predicate);

// A started routine's id; 0 is "none".
using RoutineId = uint64_t;

// The scheduler: owns started routines and resumes the ones whose wait is over.
class Scheduler {
 public:
  // Takes over a routine that has run its eager part. Returns 0 if it already ended.
  static RoutineId adopt(uint64_t owner, Routine routine);
  static void stop(RoutineId id);
  static void stop_owner(uint64_t owner);
  static bool running(RoutineId id);
  static size_t count();
  // One pass of the frame's routine phase.
  static void resume_due();
  static void reset();
};

}  // namespace bv

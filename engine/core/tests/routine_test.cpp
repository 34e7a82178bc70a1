/*
 * Runs coroutines owned by a component and checks the frame on which each wait resumes. A routine
 * runs at once up to its first co_await, then World::step resumes the due ones after the update
 * phase. Most routines write to the log of the Recorder that owns them, so the order and frame
 * numbers can be compared as text. Frame counts start at 0 in each test and grow by one per step.
 */
#include "engine/core/routine.h"

#include <string>
#include <vector>

#include "engine/core/tests/world_fixture.h"

namespace bv {
namespace {

using testing::WorldTest;

struct Recorder : Component {
  std::vector<std::string> log;
};

// The waits add up: a start on frame 0 gives b on 1 and c on 1 + 3 = 4.
Routine Steps(Recorder* r) {
  r->log.push_back("a@" + std::to_string(Time::frame_count()));
  co_await next_frame();
  r->log.push_back("b@" + std::to_string(Time::frame_count()));
  co_await frames(3);
  r->log.push_back("c@" + std::to_string(Time::frame_count()));
}

class RoutineTest : public WorldTest {};

TEST_F(RoutineTest, StartsEagerlyInsideTheCallerAndWaitsWholeFrames) {
  auto& r = World::create("o").add_component<Recorder>();
  World::flush();
  r.start_routine(Steps(&r));
  EXPECT_EQ(r.log, std::vector<std::string>{"a@0"});
  step(4);
  EXPECT_EQ(r.log, (std::vector<std::string>{"a@0", "b@1", "c@4"}));
}

Routine WaitSeconds(Recorder* r, double s) {
  co_await seconds(s);
  r->log.push_back(std::to_string(Time::frame_count()));
}

// At 60 frames a second 1.2 s is 72 frames and 1.5 s is 90. The log is in order of resuming, so
// the zero wait, started last, comes first.
TEST_F(RoutineTest, SecondsResumeOnTheExactFrameAtSixtyPerSecond) {
  auto& r = World::create("o").add_component<Recorder>();
  World::flush();
  r.start_routine(WaitSeconds(&r, 1.2));
  r.start_routine(WaitSeconds(&r, 1.5));
  r.start_routine(WaitSeconds(&r, 0));  // never in the same frame
  step(100);
  EXPECT_EQ(r.log, (std::vector<std::string>{"1", "72", "90"}));
}

Routine Inner(Recorder* r) {
  r->log.push_back("inner start");
  co_await frames(2);
  r->log.push_back("inner end@" + std::to_string(Time::frame_count()));
}

Routine Outer(Recorder* r) {
  co_await Inner(r);
  r->log.push_back("outer resumed@" + std::to_string(Time::frame_count()));
  co_await next_frame();
  r->log.push_back("outer end@" + std::to_string(Time::frame_count()));
}

// Inner ends on frame 2 and Outer goes on in that same frame; only its own next_frame moves it to
// 3.
TEST_F(RoutineTest, AwaitingAChildResumesWhenItEnds) {
  auto& r = World::create("o").add_component<Recorder>();
  World::flush();
  r.start_routine(Outer(&r));
  step(5);
  EXPECT_EQ(r.log, (std::vector<std::string>{"inner start", "inner end@2", "outer resumed@2",
                                             "outer end@3"}));
  EXPECT_EQ(Scheduler::count(), 0u);
}

Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await next_frame();
  }
}

// The first tick comes from the start and the second from the step. World::destroy stops the
// owner's routines at once, without waiting for a flush, and Outer is still inside Inner's
// two-frame wait then, so the nested wait has to go too.
TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesWithoutResuming) {
  int ticks = 0;
  auto& o = World::create("o");
  auto& r = o.add_component<Recorder>();
  World::flush();
  r.start_routine(Forever(&ticks));
  r.start_routine(Outer(&r));
  step(1);
  EXPECT_EQ(ticks, 2);
  World::destroy(&o);
  step(3);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Scheduler::count(), 0u);
}

TEST_F(RoutineTest, StopAndPredicateWaits) {
  int ticks = 0;
  bool go = false;
  auto& r = World::create("o").add_component<Recorder>();
  World::flush();
  RoutineId id = r.start_routine(Forever(&ticks));
  EXPECT_TRUE(Scheduler::running(id));
  r.stop_routine(id);
  EXPECT_FALSE(Scheduler::running(id));
  step(2);
  EXPECT_EQ(ticks, 1);

  struct Local {
    static Routine WaitFor(Recorder* r, bool* flag) {
      co_await until([flag] { return *flag; });
      r->log.push_back("go@" + std::to_string(Time::frame_count()));
    }
  };
  r.start_routine(Local::WaitFor(&r, &go));
  // Two frames have passed already, so these three end on frame 5 and the flag is seen on 6.
  step(3);
  EXPECT_TRUE(r.log.empty());
  go = true;
  step(1);
  EXPECT_EQ(r.log, std::vector<std::string>{"go@6"});
}

struct Invoked : Component {
  int calls = 0;
  void Ping() { ++calls; }
  bool receive(std::string_view name, const MessageArg& arg) override {
    // Built on the first call and shared by every Invoked.
    static const MethodTable<Invoked> table{{"Ping", &Invoked::Ping}};
    return table.call(*this, name, arg);
  }
};

TEST_F(RoutineTest, InvokeCallsTheNamedMethodAfterTheDelay) {
  auto& c = World::create("o").add_component<Invoked>();
  World::flush();
  c.invoke("Ping", 0.5);
  // The 0.5 s delay is 30 frames, so the call is due on the step after these.
  step(29);
  EXPECT_EQ(c.calls, 0);
  step(1);
  EXPECT_EQ(c.calls, 1);
}

}  // namespace
}  // namespace bv

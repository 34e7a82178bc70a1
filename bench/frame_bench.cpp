// The cost of the frame loop itself: one frame of a world of 1,000 live objects (one
// component each) and 100 routines that wait a frame at a time, with nothing to do (all shown,
// or all but 100 hidden); and the engine's side of drawing 1,000 labels (collect, sort, emit)
// into a recording canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/recording_canvas.h"
#include "engine/widgets/widget.h"

namespace bv {
namespace {

constexpr int kObjects = 1000;
constexpr int kRoutines = 100;

struct Idle : Component {
  void update() override { benchmark::DoNotOptimize(this); }
};

Routine every_frame() {
  for (;;) co_await next_frame();
}

// Builds the world; `labels` gives every object a label as well.
void build(bool labels) {
  StaticState::reset_all();
  for (int i = 0; i < kObjects; ++i) {
    GameObject& o = World::create("Object" + std::to_string(i));
    Idle& idle = o.add_component<Idle>();
    if (labels) o.add_component<Label>().text = "Label " + std::to_string(i % 50);
    World::flush();
    if (i < kRoutines) idle.start_routine(every_frame());
  }
  World::step_fixed();  // start() for everyone
}

void BM_EmptyFrame(benchmark::State& state) {
  build(false);
  for (auto _ : state) World::step_fixed();
  state.counters["objects"] = static_cast<double>(World::object_count());
  state.counters["routines"] = static_cast<double>(Scheduler::count());
  StaticState::reset_all();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// The same world with all but 100 objects hidden: the frame should cost what the shown ones
// do, not what exists.
void BM_MostlyHiddenFrame(benchmark::State& state) {
  build(false);
  int shown = 0;
  for (auto* o : World::roots()) {
    if (++shown > kRoutines) o->set_active(false);
  }
  World::step_fixed();
  for (auto _ : state) World::step_fixed();
  state.counters["objects"] = static_cast<double>(World::object_count());
  state.counters["updating"] = static_cast<double>(World::updater_count());
  StaticState::reset_all();
}
BENCHMARK(BM_MostlyHiddenFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
  build(true);
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.calls.clear();
    draw_world(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
  state.counters["draw_calls"] = static_cast<double>(canvas.calls.size());
  StaticState::reset_all();
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bv

BENCHMARK_MAIN();

// The cost of falling things: one frame of N bodies resting on a tray (each told of its landing
// once, then only checked), with every pair of bodies tested for a touch; and N downward ray
// casts against the same world, as the gems' shadows make every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/physics_body.h"
#include "engine/core/ray_cast.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace bv {
namespace {

// A tray and `count` gems spread along it, settled.
void build(int count) {
  StaticState::reset_all();
  auto& tray = World::create("Tray");
  tray.layer = 9;
  tray.transform.local_position = {0, -100, 0};
  tray.add_component<StaticBox>().half_extents = {float(count) * 30, 10, 50};
  for (int i = 0; i < count; ++i) {
    auto& gem = World::create("Gem" + std::to_string(i));
    gem.transform.local_position = {float(i) * 50 - float(count) * 25, 0, 0};
    gem.add_component<PhysicsBody>().half_extents = {24, 24, 24};
  }
  World::flush();
  for (int i = 0; i < 120; ++i) World::step_fixed();
}

void BM_RestingBodies(benchmark::State& state) {
  build(static_cast<int>(state.range(0)));
  for (auto _ : state) World::step_fixed();
  StaticState::reset_all();
}
BENCHMARK(BM_RestingBodies)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ShadowRays(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  build(count);
  for (auto _ : state) {
    for (const PhysicsBody* body : PhysicsBody::enabled_bodies())
      benchmark::DoNotOptimize(ray_cast_down(body->game_object().world_position(), 384, 1u << 9));
  }
  state.SetItemsProcessed(state.iterations() * count);
  StaticState::reset_all();
}
BENCHMARK(BM_ShadowRays)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bv

BENCHMARK_MAIN();

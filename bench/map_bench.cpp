// The level map: drawing its parchment (once per process, as the game scene is built) and
// recomputing the scroll's strips in a frame whose Delta changed, by quality.
#include <benchmark/benchmark.h>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "src/assets/map_art.h"
#include "src/scenes/map.h"

namespace {

void BM_MapFront(benchmark::State& state) {
  std::vector<bv::game::MapStop> stops;
  for (int i = 0; i < 11; ++i)
    stops.push_back({{0.1f + 0.08f * i, i % 2 ? 0.4f : 0.7f}, std::to_string(i), "Reel 1 Nudge"});
  for (auto _ : state) benchmark::DoNotOptimize(bv::game::draw_map_front("Level Map", stops));
}
BENCHMARK(BM_MapFront)->Unit(benchmark::kMillisecond);

void BM_MapBack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bv::game::draw_map_back());
}
BENCHMARK(BM_MapBack)->Unit(benchmark::kMillisecond);

// One frame's worth: the spiral, both faces projected, ordered and shaded. Delta walks the
// whole roll, as an unroll does.
void BM_SpiralGeometry(benchmark::State& state) {
  bv::StaticState::reset_all();
  auto& map = bv::World::create("Map").add_component<bv::game::Map>();
  map.QualityLevel = static_cast<bv::game::Map::Quality>(state.range(0));
  bv::World::step_fixed();
  int delta = 0;
  for (auto _ : state) {
    map.Delta = delta;
    map.MakeSpiralGeometry();
    delta = (delta + 7) % (map.Strips + 1);
  }
  state.counters["strips"] = map.Strips;
  bv::StaticState::reset_all();
}
BENCHMARK(BM_SpiralGeometry)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

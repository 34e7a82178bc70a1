// Start-up cost of the drawn art and the synthesised sound: make_game_art and
// make_game_sounds whole, and the heaviest pieces of the art alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "src/assets/advert_wheel_art.h"
#include "src/assets/atlas_builder.h"
#include "src/assets/big_win_art.h"
#include "src/assets/button_art.h"
#include "src/assets/game_art.h"
#include "src/assets/game_sounds.h"
#include "src/assets/glass_art.h"
#include "src/assets/symbol_art.h"

namespace {

// The counters come from the stats of the last iteration, so they describe one build of the art
// and not a sum over the run.
void BM_MakeGameArt(benchmark::State& state) {
  bv::game::ArtStats stats;
  for (auto _ : state) stats = bv::game::make_game_art();
  state.counters["sprites"] = stats.sprites;
  // 1048576 is 1024 × 1024, so 3145728 bytes would show as 3.
  state.counters["pixel_MB"] = stats.pixel_bytes / 1048576.0;
}
// UseRealTime judges the run by wall-clock time instead of the main thread's CPU time, so work
// done on other threads would count too. MinTime asks for at least two seconds of measuring.
BENCHMARK(BM_MakeGameArt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_MakeGameSounds(benchmark::State& state) {
  bv::game::SoundStats stats;
  for (auto _ : state) stats = bv::game::make_game_sounds();
  state.counters["clips"] = stats.clips;
  state.counters["seconds"] = stats.seconds;
  state.counters["sample_MB"] = stats.sample_bytes / 1048576.0;
}
BENCHMARK(BM_MakeGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LowerGlass(benchmark::State& state) {
  // DoNotOptimize keeps the unused result alive, so the compiler cannot drop the drawing being
  // timed.
  for (auto _ : state) benchmark::DoNotOptimize(bv::game::draw_lower_glass());
}
BENCHMARK(BM_LowerGlass)->Unit(benchmark::kMillisecond);

void BM_TopGlass(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bv::game::draw_top_glass());
}
BENCHMARK(BM_TopGlass)->Unit(benchmark::kMillisecond);

void BM_AdvertWheel(benchmark::State& state) {
  for (auto _ : state) {
    // A new builder for each pass stops pieces piling up from one iteration to the next; making
    // and destroying it is part of the measured time.
    bv::game::AtlasBuilder atlas("Bench");
    bv::game::add_advert_wheel_face(atlas);
    benchmark::DoNotOptimize(atlas);
  }
}
BENCHMARK(BM_AdvertWheel)->Unit(benchmark::kMillisecond);

void BM_AllSymbols(benchmark::State& state) {
  // One iteration draws 32 images, 16 symbols with the flag off and on, so the reported time is
  // for the full set and not for one symbol.
  for (auto _ : state)
    for (int i = 0; i < 16; ++i) {
      benchmark::DoNotOptimize(bv::game::draw_symbol(i, false));
      benchmark::DoNotOptimize(bv::game::draw_symbol(i, true));
    }
}
BENCHMARK(BM_AllSymbols)->Unit(benchmark::kMillisecond);

// The blur strips the spinning reels show, from the drawn symbols.
void BM_BlurStrips(benchmark::State& state) {
  std::vector<bv::game::Surface> symbols;
  // The symbols are drawn before the timed loop, so only the blurring is measured.
  for (int i = 0; i < 16; ++i) symbols.push_back(bv::game::draw_symbol(i, false));
  for (auto _ : state)
    for (const auto& symbol : symbols) benchmark::DoNotOptimize(bv::game::blur_strip(symbol));
}
BENCHMARK(BM_BlurStrips)->Unit(benchmark::kMillisecond);

// The big-win celebration's art: banner, three titles, the coin.
void BM_BigWinArt(benchmark::State& state) {
  for (auto _ : state) {
    bv::game::AtlasBuilder atlas("Cabinet");
    bv::game::add_big_win_art(atlas);
    benchmark::DoNotOptimize(atlas);
  }
}
BENCHMARK(BM_BigWinArt)->Unit(benchmark::kMillisecond);

void BM_AllButtons(benchmark::State& state) {
  int count = 0;
  // The call fills in count, which the loop below relies on to stay inside the array. It sits
  // outside the timed loop, so one iteration costs 2 × count button drawings and no lookup.
  const bv::game::ButtonLook* looks = bv::game::button_looks(count);
  for (auto _ : state)
    for (int i = 0; i < count; ++i) {
      benchmark::DoNotOptimize(bv::game::draw_button(looks[i], false));
      benchmark::DoNotOptimize(bv::game::draw_button(looks[i], true));
    }
}
BENCHMARK(BM_AllButtons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

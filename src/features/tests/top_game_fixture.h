#pragma once
// The real game scene waiting for Start on the lower glass, and the reels arranged for a spin
// that starts the top game.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/widgets/ui_button.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/cabinet/slide_glass.h"
#include "src/core/cycle_flags.h"
#include "src/core/gen.h"
#include "src/features/top_game.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {

class TopGameFixture : public GameSceneFixture {
 protected:
  // The travels of the main reels while the draws are pinned to their lowest.
  static constexpr std::array<int, 5> kLowTravels{6, 10, 14, 18, 22};

  void TearDown() override {
    Random::set_override(nullptr);
    GameSceneFixture::TearDown();
  }
  // Loads the scene and waits for Start with the lower glass in view.
  void load_game_scene() {
    GameSceneFixture::load_game_scene();
    ASSERT_TRUE(
        run_until([] { return Gen::Flow == FlowState::WAITSTART && !CycleFlags::PauseFlow; }));
    ASSERT_TRUE(run_until([] { return SlideGlass::AtDestination && SlideGlass::Position() == 0; }));
  }
  // The next spin stops with the top-game symbol on the first `leading` reels from the left and
  // not on the reel after them (strip tops found by a scan of the strips): the reels are placed
  // back by the travels they take while the draws are pinned (pin_draws).
  static void next_spin_leading(int leading) {
    std::vector<int32_t> stops = BaseReels::Stops();
    for (int reel = 0; reel < 5; ++reel) {
      const auto band = BaseData::basegame_bands[size_t(reel)];
      const int n = int(band.size());
      for (int top = 0; top < n; ++top) {
        bool shows = false;
        for (int row = 0; row < 3; ++row)
          shows = shows || BaseData::matches(band[size_t((top + row) % n)], BaseData::SYM_TOPGAME);
        if (shows == (reel < leading)) {
          stops[size_t(reel)] = (top + kLowTravels[size_t(reel)]) % n;
          break;
        }
      }
    }
    BaseReels::PlaceReels(stops);
  }
  // A window of the top game's own: the top-game symbol in row `row` of the reels in `reels`.
  static ReelWindow window_with(std::vector<int> reels, int row = 1) {
    return {[reels, row](int32_t reel, int32_t r) {
              const bool on = std::find(reels.begin(), reels.end(), reel) != reels.end();
              return on && r == row ? BaseData::SYM_TOPGAME : 0;
            },
            nullptr};
  }
  // Every weighted draw takes the top of its range (the wheel's last entry), every other draw
  // its lowest value (the reels' travels, the stop's first angle).
  static void pin_draws() {
    Random::set_override([](int32_t lo, int32_t hi) { return hi == 1000 ? 999 : lo; });
  }
  static bool run_until(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }
  static void tap(const char* name) {
    auto* button = World::find(name)->get_component<bv::UIButton>();
    ASSERT_TRUE(button->press()) << name;
    step();
    button->release();
  }
  static TopGame& top() { return *TopGame::instance; }
};

}  // namespace bv::game

#pragma once
// The real game scene waiting for Start on the lower glass, with the reel window the top game
// reads replaced by one showing top-game symbols on the first `leading` reels.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/widgets/ui_button.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/symbol_window.h"
#include "src/core/gen.h"
#include "src/features/top_game.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {

class TopGameFixture : public GameSceneFixture {
 protected:
  void TearDown() override {
    Random::set_override(nullptr);
    GameSceneFixture::TearDown();
  }
  // Loads the scene and waits for Start with the lower glass in view.
  void load_game_scene() {
    World::load_scene(kGameSceneName);
    step(2);
    ASSERT_TRUE(
        run_until([] { return Gen::Flow == FlowState::WAITSTART && !BaseGame::PauseFlow; }));
    ASSERT_TRUE(run_until([] { return SlideGlass::AtDestination && SlideGlass::Position() == 0; }));
  }
  // The top game's reading of the window: the top-game symbol in row 1 of the first `leading`
  // reels, a blank elsewhere.
  static void window_leading(int leading) {
    SymbolWindow::Symbol = [leading](int32_t reel, int32_t row) {
      return reel < leading && row == 1 ? BaseData::SYM_TOPGAME : 0;
    };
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

#pragma once
// The real game scene with its feature select, for the features' tests: a feature can be made
// from its resource and played as the feature select plays it, the random draws scripted (each
// draw of a weighted table or a count takes the next scripted value; the rest come from a fixed
// seed), and the panel pressed as a player presses it.
#include <deque>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/widgets/image.h"
#include "src/cabinet/bet.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/win.h"
#include "src/core/cycle_flags.h"
#include "src/features/feature_select.h"
#include "src/record/game_in_progress.h"
#include "src/rules/base_data.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {

class FeatureTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    Atlases::set_pixels_wanted(false);
    persist::SecuredPlayerPrefs::SetInt("FirstRun", 1);  // no welcome gift
    Random::seed(7);
    // A machine set up with this credit: no game record, the ledger taken from the meters.
    persist::SecuredPlayerPrefs::SetString(GameInProgress::kKey, "");
    persist::SecuredPlayerPrefs::SetInt("Credit", 1000);
    load_game_scene();
    // The start-up's own routines and draws (the GC multiplier's seed) come first.
    run_until([] { return Gen::Flow == FlowState::WAITSTART && !CycleFlags::PauseFlow; }, 10);
    Random::set_override([this](int32_t lo, int32_t hi) {
      if (scripts(lo, hi) && !scripted.empty()) {
        const int32_t v = scripted.front();
        scripted.pop_front();
        return v;
      }
      return lo + static_cast<int32_t>(Random::unit() * (hi - lo));
    });
  }
  void TearDown() override {
    Random::set_override(nullptr);
    Atlases::set_pixels_wanted(true);
    GameSceneFixture::TearDown();
  }

  // The feature made and played as the feature select does, bypassing the boxes.
  GameObject* play_feature(const std::string& prefab, int oak) {
    FeatureSelect::Playing = true;
    GameObject* f = World::instantiate(prefab, {}, World::find("FeaturePoint"));
    f->send_message("InitFeature", oak);
    f->send_message("Play");
    return f;
  }
  // Steps frames until `done` or `seconds` have passed; returns the seconds it took.
  double run_until(const std::function<bool()>& done, double seconds) {
    const double start = Time::time();
    while (!done() && Time::time() - start < seconds) step();
    return Time::time() - start;
  }
  static bool playing() { return FeatureSelect::Playing; }
  static void press(Button b) { Buttons::Inputs[size_t(button_index(b))] = true; }
  static void set_bet(int32_t per_line) {
    for (int i = 0; i < Bet::kEntries; ++i) {
      if (Bet::instance->betvals[size_t(i)] == per_line) Bet::SetIndex(i);
    }
  }

  std::deque<int32_t> scripted;
  // Which draws take scripted values: by default a weighted table's and a tray's gem count.
  std::function<bool(int32_t, int32_t)> scripts = [](int32_t lo, int32_t hi) {
    return hi == 1000 || (lo == 3 && hi == 6);
  };
};

}  // namespace bv::game

// The window's keys and the recall view: the game's own bindings on the real scenes.
#include <gtest/gtest.h>

#include "app/launch/tests/game_keys_fixture.h"
#include "engine/core/world.h"
#include "src/core/gen.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/recall_view.h"

namespace bv::app {
namespace {

using game::RecallView;
using persist::SecuredPlayerPrefs;

class RecallKeysTest : public GameKeysTest {
 protected:
  // The store is filled after the fixture has made it fresh and before a test loads its scene.
  // With 500 credits Space can start a game, so a press that got past the recall would show.
  void SetUp() override {
    GameKeysTest::SetUp();
    SecuredPlayerPrefs::SetInt("FirstRun", 1);
    SecuredPlayerPrefs::SetInt("Credit", 500);
    SecuredPlayerPrefs::SetInt("GCMultiplier", 9);
    SecuredPlayerPrefs::Save();
  }
  // A key typed, and a frame for what its press started.
  void press_key(const char* key) {
    // type already runs one step between key down and key up; the step after it comes with the key
    // released.
    type(key);
    step();
  }
};

TEST_F(RecallKeysTest, OverTheMachineOnlyTheRecallsKeysWork) {
  World::load_scene(game::kGameSceneName);
  step(120);
  ASSERT_EQ(game::Gen::Flow, game::FlowState::WAITSTART);
  press_key("R");
  ASSERT_TRUE(RecallView::Showing());
  for (const char* key : {"Space", "B", "L", "1", "H"}) press_key(key);
  press_key("Escape");
  EXPECT_FALSE(RecallView::Showing());
  // Gives a press that was held back time to act before the state is checked.
  step(60);
  EXPECT_EQ(game::Gen::Flow, game::FlowState::WAITSTART) << "no press waited for the view";
  EXPECT_FALSE(game::GameInProgress::InProgress());
  EXPECT_EQ(World::scene_name(), game::kGameSceneName);
}

TEST_F(RecallKeysTest, OverTheHelpEscapeClosesTheRecallFirst) {
  World::load_scene(game::kHelpSceneName);
  step(2);
  press_key("R");
  ASSERT_TRUE(RecallView::Showing());
  press_key("Escape");
  EXPECT_FALSE(RecallView::Showing());
  // Had the same Escape reached the help scene as well, these frames would let it leave before the
  // scene name is compared.
  step(60);
  EXPECT_EQ(World::scene_name(), game::kHelpSceneName);
}

}  // namespace
}  // namespace bv::app

// The window's keys and the recall view: the game's own bindings on the real scenes.
#include <gtest/gtest.h>

#include "app/launch/game_entry.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "src/basegame/rules/base_data.h"
#include "src/cabinet/game_in_progress.h"
#include "src/cabinet/panel_types.h"
#include "src/core/game_settings.h"
#include "src/core/gen.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/recall_view.h"
#include "src/scenes/register.h"

namespace bv::app {
namespace {

using game::RecallView;
using persist::SecuredPlayerPrefs;

class RecallKeysTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SettingsStore::bind(dir.path() / "settings.json");
    SecuredPlayerPrefs::Reset();
    SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    SecuredPlayerPrefs::SetSecretKey(game::GameSettings::store_secret);
    SecuredPlayerPrefs::SetInt("FirstRun", 1);
    SecuredPlayerPrefs::SetInt("Credit", 500);
    SecuredPlayerPrefs::SetInt("GCMultiplier", 9);
    SecuredPlayerPrefs::Save();
    game::register_game_scenes();
    bind_keys(keys);
  }
  void TearDown() override {
    WorldTest::TearDown();
    SecuredPlayerPrefs::Reset();
  }
  void type(const char* key) {
    keys.handle({key, true, false});
    step();
    keys.handle({key, false, false});
    step();
  }
  testing::TempDir dir;
  KeyBindings keys;
};

TEST_F(RecallKeysTest, OverTheMachineOnlyTheRecallsKeysWork) {
  World::load_scene(game::kGameSceneName);
  step(120);
  ASSERT_EQ(game::Gen::Flow, game::FlowState::WAITSTART);
  type("R");
  ASSERT_TRUE(RecallView::Showing());
  for (const char* key : {"Space", "B", "L", "1", "H"}) type(key);
  type("Escape");
  EXPECT_FALSE(RecallView::Showing());
  step(60);
  EXPECT_EQ(game::Gen::Flow, game::FlowState::WAITSTART) << "no press waited for the view";
  EXPECT_FALSE(game::GameInProgress::InProgress());
  EXPECT_EQ(World::scene_name(), game::kGameSceneName);
}

TEST_F(RecallKeysTest, OverTheHelpEscapeClosesTheRecallFirst) {
  World::load_scene(game::kHelpSceneName);
  step(2);
  type("R");
  ASSERT_TRUE(RecallView::Showing());
  type("Escape");
  EXPECT_FALSE(RecallView::Showing());
  step(60);
  EXPECT_EQ(World::scene_name(), game::kHelpSceneName);
}

}  // namespace
}  // namespace bv::app

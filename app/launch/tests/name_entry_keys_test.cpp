// The window's keys on the high-score keyboard: the game's own bindings, the real scene.
#include <gtest/gtest.h>

#include <string>

#include "app/launch/game_entry.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "engine/testing/testing.h"
#include "src/core/game_settings.h"
#include "src/highscores/high_scores.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/high_scores_scene.h"
#include "src/scenes/register.h"

namespace bv::app {
namespace {

using game::HighScores;
using persist::SecuredPlayerPrefs;

class NameEntryKeysTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SettingsStore::bind(dir.path() / "settings.json");
    SecuredPlayerPrefs::Reset();
    SecuredPlayerPrefs::Configure(dir.path(), "test-device");
    SecuredPlayerPrefs::SetSecretKey(game::GameSettings::store_secret);
    game::register_game_scenes();
    bind_keys(keys);
  }
  void TearDown() override {
    WorldTest::TearDown();
    SecuredPlayerPrefs::Reset();
  }
  void type(const std::string& key) {
    keys.handle({key, true, false});
    step();
    keys.handle({key, false, false});
  }
  testing::TempDir dir;
  KeyBindings keys;
};

TEST_F(NameEntryKeysTest, LettersDigitsSpaceAndBackspaceTypeAndEnterIsDone) {
  SecuredPlayerPrefs::SetInt("CurrentScore", 250);
  World::load_scene(game::kHighScoresSceneName);
  step(2);
  ASSERT_EQ(HighScores::Instance()->state, HighScores::State::SHOWINGKEYBOARD);
  for (const char* key : {"A", "Keypad 7", "Space", "B", "P", "Backspace"}) type(key);
  EXPECT_EQ(HighScores::Instance()->Player.UserName, "A7 B");
  type("Return");
  EXPECT_EQ(HighScores::Instance()->state, HighScores::State::IDLE);
  EXPECT_EQ(SecuredPlayerPrefs::GetString("SaveName", ""), "A7 B");
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("0LScore", 0), 250);
  type("P");
  EXPECT_EQ(HighScores::Instance()->Player.UserName, "A7 B") << "the keyboard has gone";
}

}  // namespace
}  // namespace bv::app

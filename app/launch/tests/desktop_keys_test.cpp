// The keys a desktop player expects: quit (asking first while a game is under way, which is kept
// for the next start), sound off and on (remembered), and the options panel.
#include <gtest/gtest.h>

#include "app/launch/tests/game_keys_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings_store.h"
#include "src/cabinet/alert.h"
#include "src/cabinet/options.h"
#include "src/cabinet/quit_question.h"
#include "src/core/gen.h"
#include "src/persist/secured_player_prefs.h"
#include "src/record/game_in_progress.h"
#include "src/scenes/game_scene.h"

namespace bv::app {
namespace {

using game::Alert;
using persist::SecuredPlayerPrefs;

class DesktopKeysTest : public GameKeysTest {
 protected:
  void SetUp() override {
    GameKeysTest::SetUp();
    SecuredPlayerPrefs::SetInt("FirstRun", 1);
    SecuredPlayerPrefs::SetInt("Credit", 500);
    SecuredPlayerPrefs::Save();
    World::load_scene(game::kGameSceneName);
    step(120);
    ASSERT_EQ(game::Gen::Flow, game::FlowState::WAITSTART);
  }
  void TearDown() override {
    GameKeysTest::TearDown();
    Platform::set(nullptr);  // a fresh one, with no quit asked
  }
  void press_key(const char* key) {
    type(key);
    step();
  }
  bool asking() const {
    return Alert::showing() && Alert::box() &&
           Alert::box()->LabelTitle->text == game::QuitQuestion::kTitle;
  }
};

TEST_F(DesktopKeysTest, BetweenGamesQuitQuitsAtOnce) {
  press_key("Q");
  EXPECT_TRUE(Platform::get().quit_requested());
  EXPECT_FALSE(asking());
}

TEST_F(DesktopKeysTest, DuringAGameQuitAsksFirstAndTheGameIsKept) {
  press_key("Space");
  ASSERT_TRUE(game::GameInProgress::InProgress());
  press_key("Q");
  ASSERT_TRUE(asking());
  EXPECT_FALSE(Platform::get().quit_requested());
  Alert::box()->Button2();  // Play On
  step(2);
  EXPECT_FALSE(asking());
  EXPECT_FALSE(Platform::get().quit_requested());

  press_key("Escape");
  ASSERT_TRUE(asking());
  press_key("Escape");      // a second press while it asks changes nothing
  Alert::box()->Button1();  // Quit
  step(2);
  EXPECT_TRUE(Platform::get().quit_requested());
  EXPECT_TRUE(game::GameInProgress::InProgress()) << "the game goes on at the next start";
}

TEST_F(DesktopKeysTest, VSwitchesTheSoundOffAndOnAndIsRemembered) {
  press_key("V");
  EXPECT_TRUE(AudioListener::muted());
  EXPECT_EQ(SettingsStore::get().get_int("SoundOff", 0), 1);
  press_key("V");
  EXPECT_FALSE(AudioListener::muted());
  EXPECT_EQ(SettingsStore::get().get_int("SoundOff", 0), 0);
}

TEST_F(DesktopKeysTest, OOpensAndClosesTheOptions) {
  auto* options = World::find_component<game::Options>();
  ASSERT_NE(options, nullptr);
  press_key("O");
  EXPECT_TRUE(options->showing);
  press_key("O");
  EXPECT_FALSE(options->showing);
}

}  // namespace
}  // namespace bv::app

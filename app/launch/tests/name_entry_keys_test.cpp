// The window's keys on the high-score keyboard: the game's own bindings, the real scene.
#include <gtest/gtest.h>

#include <string>

#include "app/launch/tests/game_keys_fixture.h"
#include "engine/core/world.h"
#include "src/highscores/high_scores.h"
#include "src/persist/secured_player_prefs.h"
#include "src/scenes/high_scores_scene.h"

namespace bv::app {
namespace {

using game::HighScores;
using persist::SecuredPlayerPrefs;

using NameEntryKeysTest = GameKeysTest;

TEST_F(NameEntryKeysTest, LettersDigitsSpaceAndBackspaceTypeAndEnterIsDone) {
  // The score is stored before the scene loads, so that the scene opens with the keyboard showing;
  // the same 250 is expected in the table afterwards.
  SecuredPlayerPrefs::SetInt("CurrentScore", 250);
  World::load_scene(game::kHighScoresSceneName);
  step(2);
  ASSERT_EQ(HighScores::Instance()->state, HighScores::State::SHOWINGKEYBOARD);
  // The first five keys spell "A7 BP" and Backspace removes the P, leaving "A7 B". Keypad 7 must
  // type the same digit as a plain 7.
  for (const char* key : {"A", "Keypad 7", "Space", "B", "P", "Backspace"}) type(key);
  EXPECT_EQ(HighScores::Instance()->Player.UserName, "A7 B");
  type("Return");
  EXPECT_EQ(HighScores::Instance()->state, HighScores::State::IDLE);
  EXPECT_EQ(SecuredPlayerPrefs::GetString("SaveName", ""), "A7 B");
  EXPECT_EQ(SecuredPlayerPrefs::GetInt("0LScore", 0), 250);
  // Once the name is saved, a letter key must no longer change it.
  type("P");
  EXPECT_EQ(HighScores::Instance()->Player.UserName, "A7 B") << "the keyboard has gone";
}

}  // namespace
}  // namespace bv::app

/*
 * Lets scripts read the high-score scene and type on its keyboard. Both callbacks look the scene
 * up when they are called, so they can be registered before it exists. The state callback only
 * reads the model, while the key command goes through the real button and advances the game by one
 * frame.
 */
#include "src/highscores/console_state_highscores.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/widgets/ui_button.h"
#include "src/highscores/high_scores.h"

namespace bv::game {
namespace {

using nlohmann::json;

const char* state_name(HighScores::State state) {
  switch (state) {
    case HighScores::State::IDLE:
      return "IDLE";
    case HighScores::State::SHOWKEYBOARD:
      return "SHOWKEYBOARD";
    case HighScores::State::SHOWINGKEYBOARD:
      return "SHOWINGKEYBOARD";
  }
  return "IDLE";
}

// The entries the ten rows of the page show; null outside the high-score scene.
json highscores_state() {
  const HighScores* scores = HighScores::Instance();
  if (!scores) return nullptr;
  const ScoreTable& table = scores->ShowingLocal ? scores->LScores : scores->GScores;
  json rows = json::array();
  for (int j = 0; j < scores->NumRows; ++j) {
    // `i` counts from 0 through the whole table, while the reported position counts from 1: row 0
    // of page 2, with ten rows a page, is entry 20 and position 21.
    const int i = scores->page * scores->NumRows + j;
    if (i >= MAXENTRIES) break;
    rows.push_back({{"position", i + 1},
                    {"name", table[size_t(i)].UserName},
                    {"score", table[size_t(i)].Score}});
  }
  // The highlight is an index into the whole table, not a row of this page.
  return {{"table", scores->ShowingLocal ? "local" : "global"},
          {"page", scores->page},
          {"highlight", scores->ShowingLocal ? scores->Lhighlightidx : scores->Ghighlightidx},
          {"rows", rows},
          {"name", scores->Player.UserName},
          {"state", state_name(scores->state)},
          {"ServerFound", ServerName(scores->ServerFound)},
          {"requests", scores->requests_in_flight()}};
}

// Taps the keyboard's key "Key NAME" (q, 7, space, del, done): the key objects' names hold a
// space, which a script's tap cannot name.
std::string tap_key(Console& console, const Console::Args& args) {
  if (args.size() != 1) return "usage: key NAME (a letter, a digit, space, del or done)";
  GameObject* object = World::find("Key " + args[0]);
  UIButton* button = object ? object->get_component<UIButton>() : nullptr;
  if (!button) return "no key named " + args[0] + " (is the keyboard up?)";
  if (!button->press()) return "the key " + args[0] + " does not take presses (hidden)";
  // The frame that follows may destroy the button, for example by a scene change, so it is held
  // weakly and released only if it is still there.
  Weak<UIButton> pressed = button;
  console.step_frames(1);
  if (pressed) pressed->release();
  return "";
}

}  // namespace

void register_highscores_console(Console& console) {
  console.add_state("highscores", highscores_state);
  console.add_command("key",
                      [&console](const Console::Args& args) { return tap_key(console, args); });
}

}  // namespace bv::game

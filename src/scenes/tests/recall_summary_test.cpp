#include "src/scenes/recall_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/extras/gamble_picks.h"
#include "src/rules/top_game_tables.h"

namespace bv::game {
namespace {

using B = BaseData;

// The steps of a game in words, read with the tables it was played by; a step that does not
// read as its kind (or is of a kind added later) is shown as it was stored.
TEST(RecallSummary, StepsReadAsThePlayerSawThem) {
  RecalledGame g;
  for (auto& reel : g.window) reel = {B::SYM_CHERRY, B::SYM_BLANK, B::SYM_LEMON};
  for (int reel = 0; reel < 3; ++reel) g.window[reel][0] = B::SYM_TOPGAME;  // three lead
  const int32_t free_games = wheel_face(3)[4].What & TG_FREEGAMES;
  ASSERT_GT(free_games, 0);
  struct Case {
    GameStep step;
    std::string line;
  };
  const std::vector<Case> cases{
      {{"top_game", {4, 100, -1, 0}},
       "Top game: segment 5, " + std::to_string(free_games) + " free games"},
      {{"top_game", {13, 300, 2, 5000}}, "Top game: segment 14, SAPPHIRE pot of 5000"},
      {{"top_game", {99, 0, -1, 0}}, "top_game: 99 0 -1 0"},
      {{"feature", {2}}, "Feature: Knockouts"},
      {{"feature", {3}}, "feature: 3"},
      {{"feature_win", {120}}, "Feature won 120"},
      {{"gamble_picks", {GAMBLE_RED, 6, GAMBLE_X3, 9, GAMBLE_BLACK, 4}},
       "Gamble: RED card 6 won, X3 card 9 won, BLACK card 4 lost"},
      {{"gamble_picks", {GAMBLE_RED, 12}}, "gamble_picks: 1 12"},
      {{"pickawin_picks", {1, 4}}, "pickawin_picks: 1 4"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    g.record.steps.push_back(c.step);
    expected.push_back(c.line);
  }
  EXPECT_EQ(step_lines(g), expected);

  const auto j = recall_json(g);
  EXPECT_EQ(j["steps_text"], expected);
  EXPECT_EQ(j["window_symbols"][0], (std::vector<std::string>{"TOPGAME", "BLANK", "LEMON"}));
  EXPECT_EQ(j["window_symbols"][5], (std::vector<std::string>{"CHERRY", "BLANK", "LEMON"}));
}

TEST(RecallSummary, TimesInUtc) {
  EXPECT_EQ(utc_text(0), "1970-01-01 00:00:00 UTC");
  EXPECT_EQ(utc_text(1798190400), "2026-12-25 09:20:00 UTC");
}

}  // namespace
}  // namespace bv::game

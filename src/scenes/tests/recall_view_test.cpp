/*
 * Runs the recall view over the help and game scenes. One test walks through three stored games
 * and compares the symbols and paid lines shown with what GameHistory holds; the other covers an
 * empty history, a scene change and a game in progress. The games are made by handing records
 * straight to GameInProgress, with no reel spun. Buttons are clicked by object name, and a step
 * follows before the result is read.
 */
#include "src/scenes/recall_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/widgets/ui_button.h"
#include "src/assets/art_names.h"
#include "src/cabinet/meter.h"
#include "src/record/game_history.h"
#include "src/rules/line_wins.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/help_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

using B = BaseData;

class RecallViewTest : public GameSceneFixture {
 protected:
  // Finished games (free of money, so the meters keep matching the ledger): the first pays on
  // line 1, the others on nothing.
  static void play_games(int count) {
    // Game 1 gets the stops found by line1_stops and the later ones share one fixed set, so the
    // oldest game is the one with a paid line to show.
    for (int i = 1; i <= count; ++i) {
      GameRecord r;
      r.phase = FlowState::SPINNING;
      r.bet = 1;
      r.lines_mask = B::LINE1TO20;
      r.stops = i == 1 ? line1_stops() : std::vector<int32_t>{0, 1, 2, 3, 4, 0};
      {
        // The braces end the change used by Begin before End is given one of its own.
        MeterChange change;
        GameInProgress::Begin(change, r);
      }
      MeterChange change;
      GameInProgress::End(change);
    }
  }
  static std::vector<int32_t> line1_stops() {
    // Tries stops 0 to 39 on the first three reels with the others at 0, up to 64,000 windows, and
    // returns the first that fits. An empty vector means none did.
    for (int32_t a = 0; a < 40; ++a)
      for (int32_t b = 0; b < 40; ++b)
        for (int32_t c = 0; c < 40; ++c) {
          const std::vector<int32_t> s{a, b, c, 0, 0, 0};
          const LineWins w = score_lines(window_at(s), B::LINE1TO20);
          if (w.found[0] != 0 && w.total == score_lines(window_at(s), B::LINE1).total) return s;
        }
    return {};
  }
  static void click(const char* name) { World::find(name)->get_component<bv::UIButton>()->click(); }
  static std::string shown_symbol(int reel, int row) {
    return RecallView::instance->Cells[reel][row]->sprite_name;
  }
};

TEST_F(RecallViewTest, ShowsTheGamesOneByOneAndHoldsTheCycleWhileUp) {
  play_games(3);
  World::load_scene(kHelpSceneName);
  step(2);
  // Taken before the view opens and compared after it closes: looking through the games must leave
  // the stored history as it was.
  const std::string store_before = persist::SecuredPlayerPrefs::GetString(GameHistory::kKey, "");
  click("RecallOpen");
  step();
  ASSERT_TRUE(RecallView::Showing());
  EXPECT_TRUE(CycleFlags::PauseFlow);
  EXPECT_EQ(std::string(CycleFlags::Presenting()), "recall");
  RecallView* shown = RecallView::instance;
  click("RecallOpen");  // a second open is nothing
  step();
  EXPECT_EQ(RecallView::instance, shown);
  EXPECT_EQ(World::find("UIRoot/RecallView")->get_component<RecallView>(), shown);

  // Back through the games to the oldest and no further, then forward to the latest.
  const std::vector<int> expected_serials{3, 2, 1, 1, 2, 3, 3};
  std::vector<int> serials;
  // The empty first entry presses nothing, so the view is checked as it opens, on game 3. The
  // third RecallPrevious must stay on game 1 and the last RecallNext on game 3.
  for (const char* press : {"", "RecallPrevious", "RecallPrevious", "RecallPrevious", "RecallNext",
                            "RecallNext", "RecallNext"}) {
    if (*press) click(press);
    step();
    // Recall counts back from the latest game while serials count up: with three games, Recall(3)
    // is serial 1.
    const RecalledGame& g = *GameHistory::Recall(RecallView::instance->Recalled);
    serials.push_back(g.record.game);
    for (int reel = 0; reel < B::MAXGAMEREELS_COUNT; ++reel)
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(shown_symbol(reel, row), art::symbol_sprite(B::image_of(g.window[reel][row])));
    std::vector<int> paid;
    for (const LineWin& w : g.line_wins) paid.push_back(w.line);
    EXPECT_EQ(RecallView::instance->Lines->PaidLines, paid);
  }
  EXPECT_EQ(serials, expected_serials);
  EXPECT_EQ(GameHistory::Recall(3)->line_wins.size(), 1u) << "the oldest paid on line 1";

  click("RecallBack");
  step(2);
  EXPECT_FALSE(RecallView::Showing());
  EXPECT_FALSE(CycleFlags::PauseFlow);
  EXPECT_EQ(persist::SecuredPlayerPrefs::GetString(GameHistory::kKey, ""), store_before);
}

TEST_F(RecallViewTest, OpensOnlyBetweenGamesAndLetsGoWithTheScene) {
  World::load_scene(kHelpSceneName);
  step(2);
  click("RecallOpen");
  step();
  ASSERT_TRUE(RecallView::Showing());
  // With no game stored the view still opens, but its page is hidden and the message stands
  // instead.
  EXPECT_FALSE(World::find("RecallView/Page")->active_self());
  EXPECT_EQ(RecallView::instance->Empty->text, "No finished game to recall yet");
  persist::SecuredPlayerPrefs::SetInt("FirstRun", 1);      // no welcome pop-up holding the cycle
  persist::SecuredPlayerPrefs::SetInt("GCMultiplier", 9);  // nor a reseed
  persist::SecuredPlayerPrefs::Save();
  World::load_scene(kGameSceneName);  // the view goes with the scene it was opened over
  step(30);
  EXPECT_FALSE(RecallView::Showing());
  EXPECT_FALSE(World::find("RecallView"));
  EXPECT_FALSE(CycleFlags::PauseFlow);
  EXPECT_TRUE(RecallView::MayOpen()) << "the machine waits for Start";

  GameRecord r;
  r.phase = FlowState::SPINNING;
  {
    // Begin without End leaves a game open, which is what must turn MayOpen false and make the
    // click below do nothing.
    MeterChange change;
    GameInProgress::Begin(change, r);
  }
  EXPECT_FALSE(RecallView::MayOpen()) << "not over a game in progress";
  click("RecallOpen");
  step();
  EXPECT_FALSE(RecallView::Showing());
}

}  // namespace
}  // namespace bv::game

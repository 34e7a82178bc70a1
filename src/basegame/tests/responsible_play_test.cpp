// Responsible play in the cycle: auto-play stops at the player's limits before the stake that
// would break one (or after the win that passes one) and says why; the reality check holds the
// machine between games until the player goes on or stops.
#include <gtest/gtest.h>

#include "src/basegame/tests/flow_fixture.h"
#include "src/cabinet/alert.h"
#include "src/record/play_limits.h"
#include "src/record/session.h"
#include "src/rules/line_wins.h"

namespace bv::game {
namespace {

class ResponsiblePlayTest : public FlowTest {
 protected:
  void TearDown() override {
    PlayLimits::configured = {};
    FlowTest::TearDown();
  }
  static void limit(Limit which, int32_t value) {
    PlayLimits::configured[static_cast<size_t>(which)] = value;
    PlayLimits::reset();
  }
  // Auto-play from WAITSTART, every game stopping on `tops`, until it ends (or `frames` pass);
  // a win's gamble offer is collected at once.
  void auto_play(const std::array<int, 5>& tops, int frames = 20000) {
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    arrange_next_spin(tops);
    press(Button::AutoStart);
    step();
    for (int i = 0; i < frames && (game->InAutoPlay || BaseGame::PauseFlow); ++i) {
      if (!BaseGame::PauseFlow && flow() == FlowState::ZCAINIT) arrange_next_spin(tops);
      if (!BaseGame::PauseFlow && flow() == FlowState::GAMBLEORNOT) press(Button::Start);
      step();
    }
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
  }
  // What the window of `tops` pays at a bet of 1 on all lines.
  static int32_t pays(const std::array<int, 5>& tops) {
    Window w{};
    for (size_t r = 0; r < 5; ++r)
      for (size_t row = 0; row < 3; ++row)
        w[r][row] = B::basegame_bands[r][static_cast<size_t>((tops[r] + int(row)) % 40)];
    return score_lines(w, B::LINE1TO20).total;
  }
};

TEST_F(ResponsiblePlayTest, AutoPlayStopsOnTheFirstGameThatWouldBreakALimitAndSaysWhy) {
  // Every game loses its stake of 20.
  const auto losing = find_window(0, B::LINE1TO20);
  struct Case {
    int32_t games_limit, loss_limit;
    int games;
    const char* why;
  };
  for (const Case& c : {
           Case{0, 100, 5, PlayLimits::kStoppedLoss},  // a loss of exactly 100 is allowed
           Case{0, 90, 4, PlayLimits::kStoppedLoss},   // the fifth would lose 100
           Case{3, 0, 3, PlayLimits::kStoppedGames},
           Case{3, 40, 2, PlayLimits::kStoppedLoss},
       }) {
    SCOPED_TRACE(std::to_string(c.games_limit) + " games, loss " + std::to_string(c.loss_limit));
    StaticState::reset_all();
    World::reset();
    SetUp();
    limit(Limit::AutoGames, c.games_limit);
    limit(Limit::AutoLossLimit, c.loss_limit);
    store("GCMultiplier", 9);
    build(1000);
    auto_play(losing);
    EXPECT_FALSE(game->InAutoPlay);
    EXPECT_EQ(game->AutoPlayStopped, c.why);
    EXPECT_EQ(game->AutoGames, c.games);
    EXPECT_EQ(Credit::ValueGet(), 1000 - 20 * c.games) << "no stake taken past the limit";
    EXPECT_EQ(Session::Net(), -20 * c.games);
    EXPECT_FALSE(GameInProgress::InProgress());
    EXPECT_EQ(lamp(Button::AutoStart), FlashState::FLASH) << "auto-play can be started again";
    // The next game the player starts clears the note.
    press(Button::Start);
    step();
    EXPECT_EQ(game->AutoPlayStopped, "");
  }
}

TEST_F(ResponsiblePlayTest, AWinAboveTheLimitStopsAutoPlayOnceCollectedAndOneAtItDoesNot) {
  const auto winning = find_window((1 << 2) | (1 << 6), B::LINE1TO20);
  const int32_t win = pays(winning);
  ASSERT_GT(win, 0);
  for (int32_t above : {win, win - 1}) {
    SCOPED_TRACE("win above " + std::to_string(above));
    StaticState::reset_all();
    World::reset();
    SetUp();
    limit(Limit::AutoWinAbove, above);
    limit(Limit::AutoGames, 2);
    store("GCMultiplier", 9);
    store("Bank", 0);
    build(1000);
    auto_play(winning);
    const bool stopped_by_win = above < win;
    EXPECT_EQ(game->AutoGames, stopped_by_win ? 1 : 2);
    EXPECT_EQ(game->AutoPlayStopped,
              stopped_by_win ? PlayLimits::kStoppedWin : PlayLimits::kStoppedGames);
    EXPECT_EQ(Bank::ValueGet(), win * game->AutoGames) << "each win collected";
  }
}

TEST_F(ResponsiblePlayTest, TheRealityCheckHoldsTheMachineBetweenGamesUntilAnswered) {
  World::register_prefab(AlertGUI::kPrefab, []() -> GameObject& {
    auto& box = World::create("AlertGUI");
    auto& gui = box.add_component<AlertGUI>();
    gui.LabelTitle = &World::create("Title", &box).add_component<Label>();
    gui.LabelDesc = &World::create("Desc", &box).add_component<Label>();
    return box;
  });
  World::create("Alert").add_component<Alert>();
  limit(Limit::RealityCheckMinutes, 1);
  store("GCMultiplier", 9);
  build(10000);
  const auto losing = find_window(0, B::LINE1TO20);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  // Auto-play runs into the minute: the check comes once the game under way has ended.
  arrange_next_spin(losing);
  press(Button::AutoStart);
  while (!Alert::showing() && Time::time() < 120) {
    if (!BaseGame::PauseFlow && flow() == FlowState::ZCAINIT) arrange_next_spin(losing);
    step();
  }
  ASSERT_TRUE(Alert::showing());
  EXPECT_GE(Time::time(), 60);
  EXPECT_EQ(flow(), FlowState::WAITSTART);
  EXPECT_FALSE(GameInProgress::InProgress());
  const int32_t games = game->AutoGames;
  EXPECT_EQ(Alert::box()->LabelTitle->text, BaseGame::kRealityCheckTitle);
  EXPECT_NE(Alert::box()->LabelDesc->text.find("net " + std::to_string(-20 * games)),
            std::string::npos)
      << Alert::box()->LabelDesc->text;
  step(120);
  EXPECT_EQ(game->AutoGames, games) << "no game while it is up";
  EXPECT_EQ(Credit::ValueGet(), 10000 - 20 * games);
  // Go on: auto-play takes up where it stopped.
  Alert::box()->Button2();
  step(3);
  EXPECT_FALSE(Alert::showing());
  EXPECT_TRUE(game->InAutoPlay);
  EXPECT_GT(game->AutoGames, games);
  // A minute later it comes again, and Stop ends auto-play at the machine.
  while (!Alert::showing() && Time::time() < 240) {
    if (!BaseGame::PauseFlow && flow() == FlowState::ZCAINIT) arrange_next_spin(losing);
    step();
  }
  ASSERT_TRUE(Alert::showing());
  Alert::box()->Button1();
  step(3);
  EXPECT_FALSE(game->InAutoPlay);
  EXPECT_EQ(game->AutoPlayStopped, BaseGame::kStoppedByRealityCheck);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(Gen::Flow, FlowState::WAITSTART);
}

}  // namespace
}  // namespace bv::game

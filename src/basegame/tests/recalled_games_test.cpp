// The last ten games as the machine played them: recorded at each game's end, read back after a
// restart, consistent with the meters, and paid as the rules pay the recorded stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "src/basegame/tests/flow_fixture.h"
#include "src/cabinet/free_credit_grant.h"
#include "src/core/cycle_flags.h"
#include "src/record/game_history.h"

namespace bv::game {
namespace {

class RecalledGamesTest : public FlowTest {
 protected:
  // One game from the Start press to the next wait, its win collected into the bank.
  static void play_one() {
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    press(Button::Start);
    step();
    for (int i = 0; i < 3000 && !(flow() == FlowState::WAITSTART && !CycleFlags::PauseFlow); ++i) {
      if (flow() == FlowState::GAMBLEORNOT && !CycleFlags::PauseFlow) press(Button::Start);
      step();
    }
    ASSERT_EQ(flow(), FlowState::WAITSTART);
  }
  // A sixth-reel stop whose middle row shows the GC symbol.
  static int gc_top() {
    for (int i = 0; i < B::kGCStripLength; ++i)
      if (B::matches(symbol_at(5, i, 1), B::SYM_GC)) return i;
    return -1;
  }
  // What the rules pay for a recorded game: its stops' window scored on the lines it played,
  // with line 1 of the sixth reel multiplied when the GC symbol lands on it.
  static int64_t replayed_win(const GameRecord& r) {
    const Window w = window_at(r.stops);
    int64_t win = int64_t{score_lines(w, r.lines_mask).total} * r.bet;
    if (r.sixth_reel) win += int64_t{score_lines(w, B::LINE1).total} * r.bet * r.gc_applied;
    return win;
  }
};

TEST_F(RecalledGamesTest, TenGamesThenARestartShowExactlyThoseTenMatchingTheMeters) {
  store("GCMultiplier", 9);
  build(1000);
  const auto winning = find_window((1 << 2) | (1 << 6), B::LINE1TO20);
  const auto line1 = find_window(1 << 0, B::LINE1TO20);
  for (int game = 1; game <= 12; ++game) {
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    if (game == 3 || game == 8) arrange_next_spin(winning);
    if (game == 6) GrantFreeCredit(50);  // money moved in between two games
    if (game == 9) {
      Lines::SetIndex(1);  // the sixth reel, its GC symbol on line 1's win
      arrange_next_spin(line1, gc_top());
    }
    if (game == 10) Lines::SetIndex(0);
    play_one();
    Random::set_override(nullptr);
  }
  const GameMeters now = GameMeters::Stored();

  relaunch(false);  // a crash: only what reached the disc
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  const auto& games = GameHistory::Games();
  ASSERT_EQ(games.size(), 10u);
  for (size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE(i);
    const RecalledGame& g = games[i];
    const GameRecord& r = g.record;
    EXPECT_EQ(r.game, static_cast<int32_t>(i) + 3) << "the last ten, oldest first";
    EXPECT_EQ(r.stake, r.sixth_reel ? 25 : 20);
    // Within a game the stake leaves the credit and the win reaches the bank.
    EXPECT_EQ(g.after.credit, r.before.credit - r.stake);
    EXPECT_EQ(g.after.bank, r.before.bank + r.drawn_win);
    EXPECT_EQ(g.after.win, 0) << "the win is in the bank: each credit counted once";
    if (i + 1 < games.size()) {
      // Between games only what the ledger records moves: here the free credit paid in.
      const GameRecord& next = games[i + 1].record;
      EXPECT_EQ(next.before.credit, g.after.credit + (next.paid_in - r.paid_in));
      EXPECT_EQ(next.before.bank, g.after.bank);
    }
  }
  const GameMeters& last = games.back().after;
  EXPECT_EQ(std::tie(last.credit, last.bank, last.free_games, last.gc_multiplier),
            std::tie(now.credit, now.bank, now.free_games, now.gc_multiplier))
      << "the latest game's meters are the machine's";
  EXPECT_EQ(games[3].record.paid_in - games[2].record.paid_in, 50);
  EXPECT_GT(std::count_if(games.begin(), games.end(),
                          [](const RecalledGame& g) { return g.record.drawn_win > 0; }),
            1);
}

// A recorded game replayed from its stops through the rules alone gets the win the machine
// paid, line by line, with the sixth reel's multiplier.
TEST_F(RecalledGamesTest, ARecordedGamesStopsReplayThroughTheRulesToItsWin) {
  store("GCMultiplier", 4);
  build(1000);
  struct Case {
    const char* name;
    std::array<int, 5> tops;
    bool sixth_reel;
  };
  for (const Case& c : {Case{"two lines", find_window((1 << 2) | (1 << 6), B::LINE1TO20), false},
                        Case{"line 1 with the GC symbol", find_window(1 << 0, B::LINE1TO20), true},
                        Case{"line 12", find_window(1 << 11, B::LINE1TO20), false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    Lines::SetIndex(c.sixth_reel ? 1 : 0);
    arrange_next_spin(c.tops, gc_top());
    const int32_t bank = Bank::ValueGet();
    play_one();
    Random::set_override(nullptr);
    const RecalledGame& g = *GameHistory::Recall(1);
    ASSERT_GT(g.record.drawn_win, 0);
    EXPECT_EQ(Bank::ValueGet() - bank, g.record.drawn_win) << "what the machine paid";
    EXPECT_EQ(replayed_win(g.record), g.record.drawn_win);
    EXPECT_EQ(g.line_total(), g.record.drawn_win);
    EXPECT_EQ(g.record.gc_applied, c.sixth_reel ? g.record.gc_multiplier + 1 : 1);
    for (int reel = 0; reel < B::MAXGAMEREELS_COUNT; ++reel)
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(g.window[reel][row], BaseReels::GetSymbol(reel, row)) << "as the reels showed";
  }
}

}  // namespace
}  // namespace bv::game

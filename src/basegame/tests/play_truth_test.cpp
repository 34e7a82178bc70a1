// What the machine shows while it plays: Start stops spinning reels on their drawn stops at
// once, and the highlight boxes exactly the cells that make each win, for every row of the win
// table the strips can show.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "src/basegame/tests/flow_fixture.h"

namespace bv::game {
namespace {

using Cells = std::set<std::pair<int, int>>;  // (reel, row)

Cells boxed() {
  Cells cells;
  for (int reel = 0; reel < Lines::kBoxReels; ++reel) {
    for (int row = 0; row < Lines::kBoxRows; ++row) {
      const auto* box = Lines::instance->AppatureBoxSprites[reel][row].get();
      if (box && box->enabled()) cells.insert({reel, row});
    }
  }
  return cells;
}

struct Sighting {
  std::array<int, 5> tops;
  int line;
};

// For each win-table row: strip tops whose window pays it on some line (a seeded search).
std::map<int, Sighting> rows_on_the_strips() {
  std::map<int, Sighting> found;
  Random::seed(7);
  for (int tries = 0; tries < 400000; ++tries) {
    std::array<int, 5> tops{};
    const LineWins wins = score_lines(random_window(tops), B::LINE1TO20);
    for (int line = 0; line < 20; ++line)
      if (const int row = wins.found[size_t(line)]; row)
        found.emplace(row - 1, Sighting{tops, line});
  }
  return found;
}

TEST_F(FlowTest, TheHighlightBoxesExactlyTheCellsOfEachWin) {
  store("GCMultiplier", 9);
  build(100000);
  const auto rows = rows_on_the_strips();
  std::set<int32_t> lengths;
  for (const auto& [j, seen] : rows) {
    const auto& row = B::Wintable[size_t(j)];
    SCOPED_TRACE(row.Text);
    ASSERT_TRUE(run_until(FlowState::WAITSTART, 4000));
    arrange_next_spin(seen.tops);
    press(Button::Start);
    Cells expected;
    for (int reel = 0; reel < 5; ++reel)
      if (row.WinMask & (B::RL1 << reel))
        expected.insert({reel, B::winline_offsets[seen.line][reel]});
    bool shown = false;
    for (int frame = 0; frame < 3000 && !shown; ++frame) {
      step();
      if (Lines::FramedLine == seen.line && BaseReels::bgwinsfound[size_t(seen.line)] == j + 1) {
        EXPECT_EQ(boxed(), expected) << "line " << seen.line + 1;
        shown = true;
      }
    }
    EXPECT_TRUE(shown) << "line " << seen.line + 1 << " was never framed";
    if (!run_until(FlowState::GAMBLEORNOT, 2000)) continue;  // a feature: let it be
    press(Button::Start);
    lengths.insert(row.WinMask);
  }
  EXPECT_EQ(lengths, (std::set<int32_t>{B::WIN3OAK, B::WIN4OAK, B::WIN5OAK}))
      << "threes, fours and fives of a kind";
}

TEST_F(FlowTest, StartWhileTheReelsSpinStopsThemAtOnceOnTheirDrawnStops) {
  store("GCMultiplier", 9);
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  press(Button::Start);
  step(3);
  ASSERT_EQ(flow(), FlowState::SPINNING);
  EXPECT_EQ(lamp(Button::Start), FlashState::LIT) << "Start stops the reels";
  const std::vector<int32_t> drawn = GameInProgress::Get().stops;
  press(Button::Start);
  step();
  EXPECT_EQ(BaseReels::inmotion(B::RL123456), 0);
  EXPECT_EQ(BaseReels::Stops(), drawn);
  EXPECT_NE(flow(), FlowState::SPINNING);
  EXPECT_EQ(GameInProgress::Get().drawn_win,
            BaseReels::win_analysis(Lines::LinesGetMask()) * Bet::ValueGet())
      << "the outcome drawn is the one shown";
}

}  // namespace
}  // namespace bv::game

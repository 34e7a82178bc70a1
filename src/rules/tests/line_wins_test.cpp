/*
 * Tests score_lines, which takes a window and a mask of lines and gives back the paying row of
 * each line, the total and the combined reel mask. Hand-made windows fix single rules first:
 * wilds, broken runs, line selection and line shapes. The last test then compares random windows
 * with a second, plainer scorer that walks the same win table, so it checks the scoring and not
 * the table's values.
 */
#include "src/rules/line_wins.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/random/random.h"

namespace bv::game {
namespace {

using B = BaseData;

// A window whose every cell shows BLANK except line 1 (the middle row).
Window middle_row(std::array<int32_t, 5> symbols) {
  Window w{};
  for (size_t r = 0; r < 5; ++r) w[r] = {B::SYM_BLANK, symbols[r], B::SYM_BLANK};
  return w;
}

// paid_row counts from 0 as the win table does, while LineWins::found holds the row plus one, so
// that 0 can mean no win.
struct LineCase {
  const char* name;
  std::array<int32_t, 5> line1;
  int32_t paid_row;  // -1: nothing
};

TEST(LineWins, Line1PaysTheFirstMatchingRow) {
  const B::WinTable_Struct* t = B::Wintable.data();
  // Table order decides, not the highest value. Four wilds and a ten match row 9, five tens for
  // 250, before row 10, four sevens for 400, so the line pays 250.
  const LineCase cases[] = {
      {"cherry wild cherry ace king: three cherries",
       {B::SYM_CHERRY, B::WILD, B::SYM_CHERRY, B::SYM_ACE, B::SYM_KING},
       24},
      {"four wilds and a ten: five tens, not four sevens",
       {B::WILD, B::WILD, B::WILD, B::WILD, B::SYM_TEN},
       9},
      {"five wilds: five red sevens", {B::WILD, B::WILD, B::WILD, B::WILD, B::WILD}, 0},
      {"three sevens, a lemon, a seven: the fifth does not join",
       {B::SYM_RED7, B::SYM_RED7, B::SYM_RED7, B::SYM_LEMON, B::SYM_RED7},
       20},
      {"feature first", {B::SYM_FEAT, B::SYM_FEAT, B::SYM_FEAT, B::SYM_FEAT, B::SYM_FEAT}, -1},
      {"top game first", {B::SYM_TOPGAME, B::WILD, B::WILD, B::WILD, B::WILD}, -1},
      {"GC first", {B::SYM_GC, B::SYM_RED7, B::SYM_RED7, B::SYM_RED7, B::SYM_RED7}, -1},
      {"two of a kind pays nothing",
       {B::SYM_ACE, B::SYM_ACE, B::SYM_KING, B::SYM_ACE, B::SYM_ACE},
       -1},
      {"wild then four kings: five kings",
       {B::WILD, B::SYM_KING, B::SYM_KING, B::SYM_KING, B::SYM_KING},
       6},
  };
  for (const auto& c : cases) {
    const LineWins wins = score_lines(middle_row(c.line1), B::LINE1);
    if (c.paid_row < 0) {
      EXPECT_EQ(wins.found[0], 0) << c.name;
      EXPECT_EQ(wins.total, 0) << c.name;
      continue;
    }
    EXPECT_EQ(wins.found[0], c.paid_row + 1) << c.name;
    EXPECT_EQ(wins.total, t[c.paid_row].WinValue) << c.name;
    EXPECT_EQ(wins.mask, t[c.paid_row].WinMask) << c.name;
  }
}

TEST(LineWins, TheMaskChoosesTheLinesScored) {
  // Every cell a cherry: every line pays five cherries.
  Window all_cherries{};
  for (auto& reel : all_cherries) reel = {B::SYM_CHERRY, B::SYM_CHERRY, B::SYM_CHERRY};
  const LineWins all = score_lines(all_cherries, B::LINE1TO20);
  EXPECT_EQ(all.total, 20 * 400);
  const LineWins without_line1 = score_lines(all_cherries, B::LINE2TO20);
  EXPECT_EQ(without_line1.found[0], 0);
  // Five cherries are row 4 of the table, so found holds 5, and the 19 lines left in the mask pay
  // 400 each.
  EXPECT_EQ(without_line1.found[1], 5);
  EXPECT_EQ(without_line1.total, 19 * 400);
  const LineWins none = score_lines(all_cherries, 0);
  EXPECT_EQ(none.total, 0);
  for (int32_t f : none.found) EXPECT_EQ(f, 0);
}

TEST(LineWins, EachLineReadsItsOwnRows) {
  // Line 7 runs bottom, middle, top, middle, bottom: put three sevens on its first reels only.
  Window w{};
  for (auto& reel : w) reel = {B::SYM_BLANK, B::SYM_BLANK, B::SYM_BLANK};
  w[0][2] = B::SYM_RED7;
  w[1][1] = B::SYM_RED7;
  w[2][0] = B::SYM_RED7;
  const LineWins wins = score_lines(w, B::LINE1TO20);
  for (int line = 0; line < 20; ++line) {
    EXPECT_EQ(wins.found[static_cast<size_t>(line)], line == 6 ? 21 : 0) << "line " << line + 1;
  }
  EXPECT_EQ(wins.total, 100);
}

// The table read row by row, as a player reads the help page: the first row whose symbol every
// reel of its mask shows on the line.
int32_t first_paying_row(const Window& w, int line) {
  // The end marker's value of 0 stops the walk, so a line that matches no row falls through to -1.
  for (int32_t j = 0; B::Wintable[static_cast<size_t>(j)].WinValue > 0; ++j) {
    const auto& row = B::Wintable[static_cast<size_t>(j)];
    bool all = true;
    for (size_t r = 0; r < 5; ++r) {
      const int32_t s = w[r][static_cast<size_t>(B::winline_offsets[line][r])];
      // Only reels in the row's mask are tested. For three of a kind, whatever reels 4 and 5 show
      // is ignored.
      if ((row.WinMask & (B::RL1 << r)) && !B::matches(s, row.Symbol)) all = false;
    }
    if (all) return j;
  }
  return -1;
}

TEST(LineWins, EveryLineOfRandomWindowsPaysWhatTheTableReadRowByRowPays) {
  const int32_t symbols[] = {B::SYM_RED7,    B::SYM_MELON, B::SYM_ORANGE, B::SYM_LEMON,
                             B::SYM_CHERRY,  B::SYM_ACE,   B::SYM_KING,   B::SYM_QUEEN,
                             B::SYM_JACK,    B::SYM_TEN,   B::WILD,       B::SYM_FEAT,
                             B::SYM_TOPGAME, B::SYM_GC,    B::SYM_BLANK,  B::SYM_FREE};
  // The fixed seed gives the same windows on each run, so a window number in a failure message can
  // be reproduced.
  Random::seed(5);
  for (int n = 0; n < 20000; ++n) {
    Window w{};
    // Few kinds per window, so long runs and wilds come up often.
    const int kinds = 1 + n % 4;
    for (auto& reel : w) {
      for (auto& cell : reel) {
        // Pick 0 is a wild and the other picks step seven places through the list. For n = 5,
        // kinds is 2 and pick 1 gives index 12, the top game. When kinds is 1 the whole window is
        // wild.
        const int pick = Random::range(0, kinds);
        cell = pick == 0 ? B::WILD : symbols[(n + pick * 7) % 16];
      }
    }
    const LineWins wins = score_lines(w, B::LINE1TO20);
    int32_t total = 0, mask = 0;
    for (int line = 0; line < 20; ++line) {
      const int32_t j = first_paying_row(w, line);
      ASSERT_EQ(wins.found[static_cast<size_t>(line)], j + 1) << "window " << n << " line " << line;
      // A line without a win has j = -1, which must not reach the table index below.
      if (j < 0) continue;
      total += B::Wintable[static_cast<size_t>(j)].WinValue;
      mask |= B::Wintable[static_cast<size_t>(j)].WinMask;
    }
    ASSERT_EQ(wins.total, total) << "window " << n;
    ASSERT_EQ(wins.mask, mask) << "window " << n;
  }
}

}  // namespace
}  // namespace bv::game

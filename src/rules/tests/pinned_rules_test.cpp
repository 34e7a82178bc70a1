// The machine's rules pinned from its printed tables, independently of the code: the strips, the
// pay values and the twenty lines are written out here as the machine's rules give them, and the
// line return, the 20-line hit rate and the spread of the 20-line win come from this file's own
// enumeration of every reel stop. A typo in the game's tables (four lemons paying 70, line 14
// ending on the top row) or in its scoring fails here, where a test that reads the game's own
// tables for its expected values would agree with the typo.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/random/random.h"
#include "src/rules/base_data.h"
#include "src/rules/line_return.h"
#include "src/rules/line_wins.h"

namespace bv::game {
namespace {

using B = BaseData;

// Symbols by letter: 7 red seven, M melon, O orange, L lemon, C cherry, A ace, K king, Q queen,
// J jack, T ten, W wild, G top game, F feature.
int32_t symbol(char c) {
  switch (c) {
    case '7':
      return B::SYM_RED7;
    case 'M':
      return B::SYM_MELON;
    case 'O':
      return B::SYM_ORANGE;
    case 'L':
      return B::SYM_LEMON;
    case 'C':
      return B::SYM_CHERRY;
    case 'A':
      return B::SYM_ACE;
    case 'K':
      return B::SYM_KING;
    case 'Q':
      return B::SYM_QUEEN;
    case 'J':
      return B::SYM_JACK;
    case 'T':
      return B::SYM_TEN;
    case 'W':
      return B::WILD;
    case 'G':
      return B::SYM_TOPGAME;
    case 'F':
      return B::SYM_FEAT;
  }
  ADD_FAILURE() << "no symbol " << c;
  return 0;
}

constexpr std::array<std::string_view, 5> kStrips{
    "7TTFCOLJOKGTTGWLFCQLOJGQCFMTGCKLAALWCJJJ", "7JJJLWKOGOQCCCFLTMAMJJGFKWATLTCCJOQFLTTT",
    "7ACCKFTTTLAOGMWCCJFJLG7TCJOJMJMQLWTFLKFQ", "7TTTLFJJGA7QOTFTCQGKMCACCFMJOK7TQLLAJCJL",
    "7TTTCQFKOQGALLLCAFOJ7JMQCWTMKOFLTGACJJCJ"};

// Fruit order of the pay table: red seven, melon, orange, lemon, cherry, ace, king, queen, jack,
// ten.
constexpr std::string_view kFruits = "7MOLCAKQJT";
// What a run of five, four and three of each fruit pays, for a bet of 1.
constexpr int32_t kPays[3][10] = {{5000, 1000, 800, 500, 400, 400, 250, 250, 250, 250},
                                  {400, 100, 80, 60, 40, 40, 20, 20, 20, 20},
                                  {100, 40, 30, 20, 10, 10, 10, 10, 10, 10}};
// [line][reel]: the window row (0 top, 1 middle, 2 bottom) each line crosses.
constexpr int32_t kLines[20][5] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0},
    {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, {1, 0, 0, 0, 1}, {1, 1, 0, 1, 1}, {1, 2, 2, 2, 1},
    {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 2, 0, 2, 0},
    {2, 0, 2, 0, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {0, 2, 2, 2, 2}, {2, 0, 0, 0, 0}};

TEST(PinnedRules, TheStripsAreTheMachinesStrips) {
  for (size_t reel = 0; reel < kStrips.size(); ++reel) {
    ASSERT_EQ(B::basegame_bands[reel].size(), 40u);
    for (size_t pos = 0; pos < 40; ++pos) {
      EXPECT_EQ(B::basegame_bands[reel][pos], symbol(kStrips[reel][pos]))
          << "reel " << reel + 1 << " position " << pos;
    }
  }
}

TEST(PinnedRules, EveryPayValueIsTheMachinesOwn) {
  for (int length = 0; length < 3; ++length) {
    for (int fruit = 0; fruit < 10; ++fruit) {
      const auto& row = B::Wintable[static_cast<size_t>(length * 10 + fruit)];
      EXPECT_EQ(row.Symbol, symbol(kFruits[static_cast<size_t>(fruit)])) << row.Index;
      EXPECT_EQ(row.WinMask, (1 << (5 - length)) - 1) << row.Index;
      EXPECT_EQ(row.WinValue, kPays[length][fruit])
          << 5 - length << " of fruit " << kFruits[static_cast<size_t>(fruit)];
    }
  }
  EXPECT_EQ(B::Wintable[30].WinValue, 0) << "the end marker";
}

TEST(PinnedRules, EveryLineCrossesTheMachinesRows) {
  for (int line = 0; line < 20; ++line) {
    for (int reel = 0; reel < 5; ++reel) {
      EXPECT_EQ(B::winline_offsets[line][reel], kLines[line][reel])
          << "line " << line + 1 << " reel " << reel + 1;
    }
  }
}

// This file's own scoring, from its own tables: a line pays the longest run of one fruit from
// reel 1 (wilds standing in for any fruit), the dearest fruit where one run length has two.
int32_t pinned_line_win(const std::array<int32_t, 5>& s) {
  static const auto fruits = [] {
    std::array<int32_t, 10> f{};
    for (size_t i = 0; i < f.size(); ++i) f[i] = symbol(kFruits[i]);
    return f;
  }();
  for (int length = 0; length < 3; ++length) {
    const int run = 5 - length;
    for (int fruit = 0; fruit < 10; ++fruit) {
      const int32_t f = fruits[static_cast<size_t>(fruit)];
      bool all = true;
      for (int r = 0; r < run && all; ++r) all = (s[static_cast<size_t>(r)] & f & B::SYMBOLS) != 0;
      if (all) return kPays[length][fruit];
    }
  }
  return 0;
}

using Cell = std::array<std::array<int32_t, 3>, 40>;  // [stop][row]

std::array<Cell, 5> windows_by_stop() {
  std::array<Cell, 5> cells{};
  for (size_t reel = 0; reel < 5; ++reel) {
    for (size_t stop = 0; stop < 40; ++stop) {
      for (size_t row = 0; row < 3; ++row) {
        cells[reel][stop][row] = symbol(kStrips[reel][(stop + row) % 40]);
      }
    }
  }
  return cells;
}

TEST(PinnedRules, TheGamesScoringAgreesWithThePinnedScoringOnRandomWindows) {
  const auto cells = windows_by_stop();
  Random::seed(2026);
  for (int n = 0; n < 100000; ++n) {
    Window w{};
    std::array<size_t, 5> stops{};
    for (size_t r = 0; r < 5; ++r) {
      stops[r] = static_cast<size_t>(Random::range(0, 40));
      w[r] = cells[r][stops[r]];
    }
    int32_t total = 0;
    for (int line = 0; line < 20; ++line) {
      std::array<int32_t, 5> s{};
      for (size_t r = 0; r < 5; ++r) s[r] = w[r][static_cast<size_t>(kLines[line][r])];
      total += pinned_line_win(s);
    }
    ASSERT_EQ(score_lines(w, B::LINE1TO20).total, total)
        << "stops " << stops[0] << " " << stops[1] << " " << stops[2] << " " << stops[3] << " "
        << stops[4];
  }
}

// Every one of the 40^5 stops, equally likely: the mean of one line, the chance that the 20
// lines pay anything, and the standard deviation of their total, counted by fruit class bits
// rather than by the line scoring above. Reels 1 to 3 decide which lines can pay at all, so
// reels 4 and 5 are only looked at for those.
struct Figures {
  double line_mean = 0, hit_rate = 0, sd20 = 0;
};

Figures enumerate_every_stop() {
  const auto cells = windows_by_stop();
  double sum = 0, sum_sq = 0, hits = 0;
  std::array<std::pair<int, int32_t>, 20> live{};
  for (size_t a = 0; a < 40; ++a) {
    for (size_t b = 0; b < 40; ++b) {
      for (size_t c = 0; c < 40; ++c) {
        // Per line that can pay: the fruits that run over reels 1 to 3 (a wild runs as all).
        int n_live = 0;
        for (int line = 0; line < 20; ++line) {
          const auto* o = kLines[line];
          const int32_t run3 = cells[0][a][static_cast<size_t>(o[0])] &
                               cells[1][b][static_cast<size_t>(o[1])] &
                               cells[2][c][static_cast<size_t>(o[2])] & B::ALLFRT;
          if (run3 != 0) live[static_cast<size_t>(n_live++)] = {line, run3};
        }
        if (n_live == 0) continue;  // none of the 1,600 stops of reels 4 and 5 pays
        for (size_t d = 0; d < 40; ++d) {
          for (size_t e = 0; e < 40; ++e) {
            int32_t total = 0;
            for (int i = 0; i < n_live; ++i) {
              const auto [line, run3] = live[static_cast<size_t>(i)];
              const int32_t run4 = run3 & cells[3][d][static_cast<size_t>(kLines[line][3])];
              const int32_t run5 = run4 & cells[4][e][static_cast<size_t>(kLines[line][4])];
              // The longest run pays, the dearest fruit (the lowest class bit) first.
              const int32_t paid = run5 ? run5 : run4 ? run4 : run3;
              total +=
                  kPays[run5   ? 0
                        : run4 ? 1
                               : 2][std::countr_zero(static_cast<uint32_t>(paid & B::ALLFRT)) - 12];
            }
            sum += total;
            sum_sq += static_cast<double>(total) * total;
            hits += total > 0;
          }
        }
      }
    }
  }
  const double n = std::pow(40.0, 5);
  const double mean20 = sum / n;
  return {mean20 / 20, hits / n, std::sqrt(sum_sq / n - mean20 * mean20)};
}

TEST(PinnedRules, TheReturnHitRateAndSpreadOfEveryStopAreTheMachines) {
  const Figures f = enumerate_every_stop();
  // One line returns 61.83 % of its stake; the twenty lines pay on a little over one spin in
  // four, and their total win spreads with a standard deviation of 61.7 bets per line.
  EXPECT_NEAR(f.line_mean, 0.618296875, 1e-12);
  EXPECT_NEAR(f.hit_rate, 0.261625, 1e-12);
  EXPECT_NEAR(f.sd20, 61.706632, 5e-6);
  EXPECT_NEAR(exact_line_return().mean, f.line_mean, 1e-12)
      << "the simulator's exact return comes from the same rules";
}

}  // namespace
}  // namespace bv::game

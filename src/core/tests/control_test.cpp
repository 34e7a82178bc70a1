/*
 * Pins how Control turns a draw into a table entry or a yes or no. Most cases replace the
 * generator with a fixed draw, so the exact boundaries can be checked; one records the ranges
 * asked for instead.
 */
#include "src/core/control.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/random/random.h"
#include "engine/testing/testing.h"

namespace bv::game {
namespace {

// Makes every draw return `value` (clamped into the asked range is not needed: tests ask in it).
struct FixedDraw {
  explicit FixedDraw(int32_t value) {
    Random::set_override([value](int32_t, int32_t) { return value; });
  }
  // Clears the override, so a fixed draw lasts only for its scope.
  ~FixedDraw() { Random::set_override({}); }
};

TEST(Control, TabledecFollowsTheRunningSums) {
  const std::array<TABLEDEC_TAB, 1> only{{{7, 1000}}};
  // An entry of weight 0 is passed over even by draw 0.
  const std::array<TABLEDEC_TAB, 2> skip_zero{{{1, 0}, {2, 1000}}};
  const std::array<TABLEDEC_TAB, 2> halves{{{1, 500}, {2, 500}}};
  std::vector<TABLEDEC_TAB> guarded;
  for (int i = 0; i < 6; ++i) guarded.push_back({i, 150});
  // Six times 150 ends at 900, so draw 899 gives 5 and 900 gives 6. These 100 bring the sum to
  // 1000 before the guard entry.
  guarded.push_back({6, 100});
  guarded.push_back({99, 1000});  // guard entry: never drawn
  struct Case {
    std::span<const TABLEDEC_TAB> table;
    int32_t draw, expected;
  } cases[] = {
      {only, 0, 7},      {only, 999, 7},    {skip_zero, 0, 2}, {skip_zero, 999, 2},
      {halves, 499, 1},  {halves, 500, 2},  {guarded, 999, 6}, {guarded, 0, 0},
      {guarded, 900, 6}, {guarded, 899, 5},
  };
  for (const auto& c : cases) {
    FixedDraw d(c.draw);
    EXPECT_EQ(Control::tabledec(c.table), c.expected) << "draw " << c.draw;
  }
}

TEST(Control, ShortTableIsRefusedAndNeverReadPastItsEnd) {
  const std::array<TABLEDEC_TAB, 2> short_table{{{1, 300}, {2, 300}}};
  testing::LogCapture log;
  FixedDraw d(999);
  // Draw 999 lies beyond the total of 600, and the last entry's value is expected.
  EXPECT_EQ(Control::tabledec(short_table), 2);
  EXPECT_TRUE(log.contains("sum to 600"));
  EXPECT_FALSE(Control::valid(std::span<const TABLEDEC_TAB>{}));
}

TEST(Control, PerdecIsTruePercentTimesInAThousand) {
  {
    FixedDraw d(920);
    EXPECT_TRUE(Control::perdec(920));
  }
  {
    // One above the chance is the first draw that fails.
    FixedDraw d(921);
    EXPECT_FALSE(Control::perdec(920));
  }
  // Real draws: the extremes.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(Control::perdec(0));
    EXPECT_TRUE(Control::perdec(1000));
  }
}

TEST(Control, DrawsAskTheGeneratorForTheDesignedRanges) {
  std::vector<std::pair<int32_t, int32_t>> asked;
  Random::set_override([&](int32_t lo, int32_t hi) {
    asked.emplace_back(lo, hi);
    return lo;
  });
  const std::array<TABLEDEC_TAB, 1> only{{{7, 1000}}};
  Control::tabledec(only);
  Control::perdec(5);
  // Cleared here because the override holds a reference to the local list.
  Random::set_override({});
  // Both ranges span a thousand values; perdec's begins at 1, so a chance of 0 cannot hit.
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 1000}, {1, 1001}}));
}

}  // namespace
}  // namespace bv::game

#include "src/rules/math_variant.h"

#include <gtest/gtest.h>

#include <set>

namespace bv::game {
namespace {

using B = BaseData;

// What every variant's tables must hold for the game to draw and score them as it does the
// original ones: the seed table's leading entries reach exactly 1000 and its guard is never drawn,
// the sixth reel holds only GC and blanks, and each run length's rows still pay from the highest
// value down (a line with wilds pays the first row it matches, so the order is the rule).
TEST(MathVariants, EveryVariantsTablesSumAndOrderAsTheDecisionTablesMust) {
  std::set<std::string_view> names;
  for (const MathVariant& v : MathVariants::All()) {
    SCOPED_TRACE(std::string(v.name));
    EXPECT_TRUE(names.insert(v.name).second) << "names are unique";
    EXPECT_EQ(MathVariants::Find(v.name), &v);
    int32_t sum = 0;
    for (size_t e = 0; e + 1 < v.seed_table.size(); ++e) {
      EXPECT_GT(v.seed_table[e].retval, 0) << "a seed of 0 would reseed at once";
      EXPECT_LE(v.seed_table[e].retval, 200) << "the meter holds a seed of 200 at most";
      EXPECT_GE(v.seed_table[e].percent, 0);
      sum += v.seed_table[e].percent;
    }
    EXPECT_EQ(sum, 1000);
    EXPECT_EQ(v.seed_table.back().percent, 1000) << "the guard entry";
    int gc = 0;
    for (int32_t s : v.gc_strip) {
      EXPECT_TRUE(s == B::SYM_GC || s == B::SYM_BLANK);
      gc += s == B::SYM_GC;
    }
    EXPECT_GT(gc, 0);
    for (size_t j = 0; j + 1 < v.win_values.size(); ++j) {
      EXPECT_GT(v.win_values[j], 0) << j;
      if (B::Wintable[j + 1].WinMask == B::Wintable[j].WinMask && v.win_values[j + 1] > 0) {
        EXPECT_GE(v.win_values[j], v.win_values[j + 1]) << j;
      }
    }
    EXPECT_EQ(v.win_values.back(), 0) << "the end marker";
    for (int32_t r = 0; r < B::BASEGAMEREELS_COUNT; ++r)
      EXPECT_EQ(v.strip(r).data(), B::basegame_bands[size_t(r)].data()) << "the main strips";
  }
}

TEST(MathVariants, TheDefaultIsTheOriginalTablesAndEachVariantChangesFewEntries) {
  const MathVariant& d = MathVariants::Default();
  EXPECT_EQ(d.name, "default");
  EXPECT_TRUE(d.changes().empty());
  for (size_t j = 0; j < d.win_values.size(); ++j)
    EXPECT_EQ(d.win_values[j], B::Wintable[j].WinValue);
  EXPECT_TRUE(std::equal(d.gc_strip.begin(), d.gc_strip.end(), B::basegame_band6.begin()));
  EXPECT_EQ(d.seed_table[0].retval, 6);
  EXPECT_EQ(d.seed_table[12].retval, 18);
  ASSERT_GE(MathVariants::All().size(), 3u);
  const MathVariant* v92 = MathVariants::Find("92");
  ASSERT_NE(v92, nullptr);
  EXPECT_EQ(v92->changes(),
            (std::vector<std::string>{
                "win table row 29 (3 TEN): 10 -> 8", "sixth reel position 5: GC -> BLANK",
                "sixth reel position 12: GC -> BLANK", "sixth reel position 15: GC -> BLANK",
                "sixth reel position 25: GC -> BLANK", "sixth reel position 35: GC -> BLANK",
                "GC seed entry 0: (6, 150) -> (36, 150)"}));
  for (const MathVariant& v : MathVariants::All()) EXPECT_LE(v.changes().size(), 7u) << v.name;
  EXPECT_EQ(MathVariants::Find("93"), nullptr);
  EXPECT_EQ(MathVariants::Names(), "default, 92, 96");
}

}  // namespace
}  // namespace bv::game

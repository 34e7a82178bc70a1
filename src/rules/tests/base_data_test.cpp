/*
 * Checks the base game's constant tables: which symbols a wild stands for, how many of each symbol
 * a strip holds, and how the win table is ordered. The tests read BaseData directly and share no
 * state, so they can run in any order. Expected counts and positions are written out here, so a
 * changed strip has to be changed here too.
 */
#include "src/rules/base_data.h"

#include <gtest/gtest.h>

#include <map>

namespace bv::game {
namespace {

using B = BaseData;

TEST(BaseData, WildsShowTheWildPictureAndMatchEveryPayingSymbolOnly) {
  EXPECT_EQ(B::image_of(B::WILD), 10);
  EXPECT_EQ(B::image_of(B::WILD), B::image_of(B::SYM_WILD));
  for (int32_t paying :
       {B::SYM_RED7, B::SYM_MELON, B::SYM_ORANGE, B::SYM_LEMON, B::SYM_CHERRY, B::SYM_ACE,
        B::SYM_KING, B::SYM_QUEEN, B::SYM_JACK, B::SYM_TEN, B::SYM_WILD}) {
    EXPECT_TRUE(B::matches(B::WILD, paying)) << paying;
  }
  for (int32_t other : {B::SYM_TOPGAME, B::SYM_FEAT, B::SYM_GC, B::SYM_BLANK, B::SYM_FREE}) {
    EXPECT_FALSE(B::matches(B::WILD, other)) << other;
    EXPECT_TRUE(B::matches(other, other)) << other;
  }
  // 0x3FF000 is bits 12 to 21, one for each of the ten fruits, so ALLFRT may hold no symbol bit
  // outside that range.
  EXPECT_EQ(B::ALLFRT, B::SYMBOLS & 0x3FF000);
}

// The per-reel counts of the symbol table, as a check of the strips.
TEST(BaseData, StripsHoldTheTabledSymbolCounts) {
  const std::map<int32_t, std::array<int, 5>> expected{
      {B::SYM_RED7, {1, 1, 2, 3, 2}},   {B::SYM_MELON, {1, 2, 3, 2, 2}},
      {B::SYM_ORANGE, {3, 3, 2, 2, 3}}, {B::SYM_LEMON, {5, 4, 4, 4, 4}},
      {B::SYM_CHERRY, {5, 5, 5, 5, 5}}, {B::SYM_ACE, {2, 2, 2, 3, 3}},
      {B::SYM_KING, {2, 2, 2, 2, 2}},   {B::SYM_QUEEN, {2, 2, 2, 3, 3}},
      {B::SYM_JACK, {5, 6, 5, 5, 5}},   {B::SYM_TEN, {5, 6, 5, 6, 5}},
      {B::WILD, {2, 2, 2, 0, 1}},       {B::SYM_TOPGAME, {4, 2, 2, 2, 2}},
      {B::SYM_FEAT, {3, 3, 4, 3, 3}}};
  for (int reel = 0; reel < 5; ++reel) {
    const auto band = B::basegame_bands[static_cast<size_t>(reel)];
    ASSERT_EQ(band.size(), 40u);
    std::map<int32_t, int> counts;
    for (int32_t s : band) ++counts[s];
    // The thirteen counts of each reel add up to 40, the strip length asserted above, so a full
    // match leaves no room for another symbol. A symbol absent from the strip reads as 0, as the
    // wild does on reel 4.
    for (const auto& [symbol, per_reel] : expected) {
      EXPECT_EQ(counts[symbol], per_reel[static_cast<size_t>(reel)])
          << "reel " << reel + 1 << " symbol " << symbol;
    }
  }
  const auto gc = B::basegame_bands[5];
  ASSERT_EQ(gc.size(), 36u);
  for (size_t i = 0; i < gc.size(); ++i) {
    const bool is_gc = i == 0 || i == 5 || i == 10 || i == 12 || i == 15 || i == 20 || i == 25 ||
                       i == 30 || i == 35;
    EXPECT_EQ(gc[i], is_gc ? B::SYM_GC : B::SYM_BLANK) << i;
  }
}

TEST(BaseData, WinTableRunsLongestFirstAndEndsWithItsMarker) {
  const auto& t = B::Wintable;
  for (size_t j = 0; j < 30; ++j) {
    EXPECT_EQ(t[j].Index, static_cast<int32_t>(j));
    EXPECT_EQ(t[j].Type, B::NORMAL);
    EXPECT_EQ(t[j].WinMask, j < 10 ? B::WIN5OAK : j < 20 ? B::WIN4OAK : B::WIN3OAK);
    // Values must not rise within a block of ten rows. A block's first row is exempt: row 10 pays
    // 400 after row 9's 250.
    if (j % 10 != 0) {
      EXPECT_LE(t[j].WinValue, t[j - 1].WinValue) << j;
    }
  }
  EXPECT_EQ(t[30].WinValue, 0);
  EXPECT_EQ(t[30].Type, B::NONE);
  EXPECT_EQ(t[30].Text, "");
  EXPECT_EQ(t[0].Text, "5000");
  EXPECT_EQ(t[1].Text, "1000 ");
  EXPECT_EQ(t[12].Text, "80  ");
  EXPECT_EQ(t[29].Text, "10   ");
  for (int reel = 0; reel < 5; ++reel) EXPECT_EQ(B::winline_offsets[0][reel], 1);
}

}  // namespace
}  // namespace bv::game

#include "server/pot_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace bv::server {
namespace {

std::array<Pot, kPotCount> seeded(std::array<std::int64_t, kPotCount> values) {
  std::array<Pot, kPotCount> pots{};
  // A pot starts at its seed, with no residue and no stake counted yet.
  for (int i = 0; i < kPotCount; ++i) pots[i] = {values[i], values[i], 0, 0};
  return pots;
}

TEST(PotBankTest, StakeGrowsEveryPotByItsShareCarryingFractions) {
  PotBank bank(seeded({1000, 500, 250, 100}), {.share_millionths = 10'000, .win_chance = 0});
  bank.contribute(500);
  EXPECT_EQ(bank.values(), (PotValues{1005, 505, 255, 105}));
  // At 10,000 millionths a stake of 1 adds 0.01, so the pot moves only on the hundredth, which
  // brings the residue back to 0. The stake total is 500 + 99 + 1 = 600.
  for (int i = 0; i < 99; ++i) bank.contribute(1);  // 0.99 of a unit, carried
  EXPECT_EQ(bank.values()[0], 1005);
  bank.contribute(1);
  EXPECT_EQ(bank.values()[0], 1006);
  EXPECT_EQ(bank.pots()[0].residue, 0);
  EXPECT_EQ(bank.pots()[0].stake_total, 600);
}

TEST(PotBankTest, PotsStopAtTheMetersMaximum) {
  // With the full scale as share the whole stake goes to each pot. Pot 0 has room for 1 of the 5
  // and stops; pot 1 still takes all 5.
  PotBank bank(seeded({kPotMax - 1, 0, 0, 0}), {.share_millionths = kShareScale, .win_chance = 0});
  bank.contribute(5);
  EXPECT_EQ(bank.values()[0], kPotMax);
  EXPECT_EQ(bank.values()[1], 5);
}

TEST(PotBankTest, ResetPaysTheValueAndReturnsToTheSeed) {
  PotBank bank(seeded({1000, 500, 250, 100}), {.share_millionths = 500'000, .win_chance = 1});
  // Half of 3 is 1.5: each pot grows by 1 and carries 500,000 millionths. The reset of pot 2 pays
  // 250 + 1 and leaves that carry in place.
  bank.contribute(3);
  EXPECT_EQ(bank.reset(2), 251);
  EXPECT_EQ(bank.values()[2], 250);
  EXPECT_EQ(bank.pots()[2].residue, 500'000) << "the carried half unit is not lost";
  EXPECT_EQ(bank.values()[0], 1001);
}

TEST(PotBankTest, WinsFollowTheChanceAndLargerPotsAreRarer) {
  std::mt19937_64 random(7);
  PotBank never(seeded({1000, 500, 250, 100}), {.share_millionths = 0, .win_chance = 0});
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(never.draw_win(random));

  PotBank always(seeded({1000, 500, 250, 100}), {.share_millionths = 0, .win_chance = 1});
  std::map<int, int> wins;
  // Nothing is reset between draws, so the weights stay 1:2:4:10 out of 17. Of 20,000 wins pot 0
  // gets about 1,176 and pot 3 about 11,765.
  for (int i = 0; i < 20000; ++i) {
    auto won = always.draw_win(random);
    ASSERT_TRUE(won);
    ++wins[*won];
  }
  // Weights 1/value: pot 3 (100) about ten times as often as pot 0 (1000).
  EXPECT_LT(wins[0], wins[1]);
  EXPECT_LT(wins[1], wins[2]);
  EXPECT_LT(wins[2], wins[3]);
  EXPECT_NEAR(static_cast<double>(wins[3]) / wins[0], 10.0, 2.0);
}

// A chance between 0 and 1: about that share of questions win, and each pot's share of the wins
// is its weight 1/value over the sum of the weights (1 : 2 : 4 : 10 here). The draws are
// seeded, so the counts are fixed; the bounds are four standard deviations wide.
TEST(PotBankTest, AChanceBetweenNoneAndAllWinsThatShareSpreadByWeight) {
  std::mt19937_64 random(11);
  PotBank bank(seeded({1000, 500, 250, 100}), {.share_millionths = 0, .win_chance = 0.25});
  constexpr int kQuestions = 40000;
  std::array<int, kPotCount> wins{};
  int won = 0;
  for (int i = 0; i < kQuestions; ++i) {
    if (auto pot = bank.draw_win(random)) {
      ++wins[size_t(*pot)];
      ++won;
    }
  }
  EXPECT_NEAR(won, kQuestions * 0.25, 4 * std::sqrt(kQuestions * 0.25 * 0.75));
  const std::array<double, kPotCount> weight{1, 2, 4, 10};
  for (size_t p = 0; p < kPotCount; ++p) {
    const double share = weight[p] / 17;
    EXPECT_NEAR(wins[p], won * share, 4 * std::sqrt(won * share * (1 - share))) << "pot " << p;
  }
}

}  // namespace
}  // namespace bv::server

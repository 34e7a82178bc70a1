/*
 * Drives the knockouts feature through its decisions, where the award on offer is either taken or
 * knocked out, and checks the tablets, the knockouts left and the win. The award draws are
 * scripted through pick() before the start and are used up in order. The number of symbols sets
 * the number of knockouts, and the award picked after the last one is paid without a decision.
 */
#include "src/features/knockouts.h"

#include <gtest/gtest.h>

#include "src/core/developer_switches.h"
#include "src/features/tests/feature_fixture.h"

namespace bv::game {
namespace {

// The draw of the award table that picks award i (10, 15, 20, 25, ... 250 at 8, 2500 at 12).
constexpr int32_t pick(int i) {
  // Award 1 is picked by a draw of 250 and award 8 by 967; i must lie in 0 to 13.
  constexpr int32_t kStart[] = {0, 250, 500, 650, 767, 817, 867, 917, 967, 977, 987, 997, 998, 999};
  return kStart[i];
}

class KnockoutsTest : public FeatureTest {
 protected:
  KnockoutsFeaturePreFab& start(int oak) {
    return *play_feature("KnockoutsPreFab", oak)->get_component<KnockoutsFeaturePreFab>();
  }
  // Waits for the next decision and answers it.
  void decide(KnockoutsFeaturePreFab& f, Button answer) {
    run_until([&] { return f.deciding; }, 5);
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(f.deciding);
    press(answer);
    step();
  }
  static int flipped(const KnockoutsFeaturePreFab& f) {
    int n = 0;
    for (const auto& t : f.AwardTablets) n += t->sprite_name == f.TabletOffMaterial;
    return n;
  }
};

TEST_F(KnockoutsTest, KnockingOutEveryTimeFlipsOakTabletsAndPaysTheNextPick) {
  scripted = {pick(0), pick(1), pick(2), pick(3)};
  auto& f = start(3);
  for (int i = 0; i < 3; ++i) {
    decide(f, Button::LeaveIt);
    // The answer is in but the tablet has not finished turning, so the first pass still reads 3
    // and the last reads 1.
    EXPECT_EQ(f.knockouts_left, 3 - i) << "counted once the tablet has flipped";
  }
  run_until([] { return !playing(); }, 10);
  EXPECT_EQ(flipped(f), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.AwardTablets[size_t(i)]->sprite_name, "TabletOff");
  EXPECT_EQ(f.knockouts_left, 0);
  EXPECT_EQ(f.KnockoutValueLabel->text, "0");
  EXPECT_EQ(f.idx, 3);
  EXPECT_EQ(Win::ValueGet(), 25) << "the fourth pick, without a decision";
}

TEST_F(KnockoutsTest, AKnockedOutAwardIsNeverPickedAgain) {
  // Award 0 is knocked out, the next two draws hit it again and are passed over, and the fourth
  // offers award 1, worth 15.
  scripted = {pick(0), pick(0), pick(0), pick(1)};
  auto& f = start(4);
  decide(f, Button::LeaveIt);
  decide(f, Button::KOTakeIt);
  EXPECT_TRUE(scripted.empty()) << "the knocked-out award was drawn again";
  EXPECT_EQ(f.idx, 1);
  EXPECT_FLOAT_EQ(f.AwardLabels[1]->alpha, 1);
  EXPECT_FLOAT_EQ(f.AwardLabels[0]->alpha, 0.1f);
  run_until([] { return !playing(); }, 10);
  EXPECT_EQ(Win::ValueGet(), 15);
}

TEST_F(KnockoutsTest, TakingTheFirstAwardPaysItTimesTheBetAndFlipsNothing) {
  set_bet(2);
  // Award 12 is 2500, which the bet of 2 turns into 5000.
  scripted = {pick(12)};
  auto& f = start(5);
  EXPECT_EQ(Buttons::LampState(Button::LeaveIt), FlashState::OFF);
  decide(f, Button::KOTakeIt);
  run_until([] { return MessageBanner::Text() == "Won 5000"; }, 5);
  EXPECT_EQ(MessageBanner::Text(), "Won 5000");
  run_until([] { return !playing(); }, 10);
  EXPECT_EQ(Win::ValueGet(), 5000);
  EXPECT_EQ(flipped(f), 0);
  EXPECT_EQ(f.knockouts_left, 5);
}

TEST_F(KnockoutsTest, FastAutoPlayTakesTheFirstAwardOf250OrMore) {
  DeveloperSwitches::InFastAuto = true;
  // The offers are 10, 200 and 250, so two of the five knockouts are spent.
  scripted = {pick(0), pick(7), pick(8)};
  auto& f = start(5);
  EXPECT_LT(run_until([] { return !playing(); }, 10), 0.5);
  EXPECT_EQ(Win::ValueGet(), 250);
  EXPECT_EQ(flipped(f), 2) << "10 and 200 knocked out";
  EXPECT_EQ(f.knockouts_left, 3);
}

}  // namespace
}  // namespace bv::game

#include <gtest/gtest.h>

#include <vector>

#include "src/cabinet/buttons.h"
#include "src/cabinet/tests/stake_fixture.h"

namespace bv::game {
namespace {

TEST_F(StakeTest, BetPressesStepToTheNextAffordableBetThenFallBackToOne) {
  build(95);
  std::vector<int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    press(Button::Bet);
    EXPECT_TRUE(Bet::WaitStart());
    seen.push_back(Bet::ValueGet());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 1, 2}));  // 5 × 20 = 100 exceeds 95
  EXPECT_FALSE(Buttons::Inputs[button_index(Button::Bet)]);
  // The stored number is the position in the bet list, not the bet: index 1 is bet 2, and 2 × 20
  // gives the 40 shown.
  EXPECT_EQ(SettingsStore::get().get_int("BetIdx", -1), 1);
  EXPECT_EQ(total_text(), "40");
  EXPECT_EQ(sfx_plays_of(bet->SFX_Betchanged), 1);
}

TEST_F(StakeTest, BetPastTheTopReturnsToOne) {
  build(1000);
  // Index 5 is the last entry, a bet of 20, so the stake is 20 × 20 = 400. The credit of 1000
  // would pay for more, so it is the end of the list that sends the bet back to 1.
  Bet::SetIndex(5);
  // The label is refreshed by hand here, as the index was set without a button press.
  TotalBet::ValueUpdate();
  EXPECT_EQ(total_text(), "400");
  press(Button::Bet);
  EXPECT_TRUE(Bet::WaitStart());
  EXPECT_EQ(Bet::ValueGet(), 1);
  EXPECT_EQ(total_text(), "20");
}

TEST_F(StakeTest, WithoutAPressOrWithFreeGamesTheBetStays) {
  build(1000);
  EXPECT_FALSE(Bet::WaitStart());
  CycleFlags::StakeLocked = true;  // free games remain
  press(Button::Bet);
  EXPECT_FALSE(Bet::WaitStart());
  EXPECT_EQ(Bet::ValueGet(), 1);
}

// A bet is offered only when the credit pays its whole stake, the sixth reel's units included.
TEST_F(StakeTest, BetAllowedCountsTheSixthReelsExtraUnits) {
  build(110);
  Lines::Reel6Active = true;
  EXPECT_FALSE(Bet::BetAllowed(3));  // 5 × 25 = 125 > 110
  EXPECT_TRUE(Bet::BetAllowed(2));   // 3 × 25 = 75
  Lines::Reel6Active = false;
  EXPECT_TRUE(Bet::BetAllowed(3));  // 5 × 20 = 100
}

TEST_F(StakeTest, ADamagedBetIndexFallsBackToTheSmallestBet) {
  // Stored before build(), since Bet reads it while starting. 9 lies past the last index, 5, and
  // must not be used to look up a bet.
  SettingsStore::get().set_int("BetIdx", 9);
  build(100);
  EXPECT_EQ(Bet::GetIndex(), 0);
  EXPECT_EQ(Bet::ValueGet(), 1);
}

TEST_F(StakeTest, LineChoiceStaysWhenTheSixthReelIsUnaffordable) {
  build(40);
  // Index 1 is a bet of 2, so the sixth reel would cost 2 × 25 = 50 against a credit of 40.
  Bet::SetIndex(1);
  press(Button::Line);
  EXPECT_FALSE(Lines::WaitStart());  // entry 1 would cost 50
  EXPECT_FALSE(Lines::LineChangeAllowed());
  EXPECT_FALSE(Lines::Reel6Active);
  EXPECT_FALSE(Sounds::instance->SFXAudioSource->is_playing());
}

TEST_F(StakeTest, LineChoiceOpensAndClosesTheSixthReel) {
  // Exactly the price of the sixth reel at bet 1, 1 × 25, so a stake equal to the credit has to be
  // accepted.
  build(25);
  EXPECT_TRUE(Lines::LineChangeAllowed());
  press(Button::Line);
  EXPECT_TRUE(Lines::WaitStart());
  EXPECT_TRUE(Lines::Reel6Active);
  // The sixth reel adds five stake units but no lines: the count stays at 20 while the total rises
  // to 25.
  EXPECT_EQ(Lines::ValueGet(), 20);
  EXPECT_EQ(lines->SpriteDisplay->text, "20");
  EXPECT_EQ(Lines::LinesGetMask(), BaseData::LINE2TO20);
  EXPECT_EQ(total_text(), "25");
  EXPECT_EQ(sfx_plays_of(lines->SFX_GCOpen), 1);
  EXPECT_TRUE(lines->AppatureTopTween->is_playing() && lines->AppatureTopTween->forward());
  EXPECT_TRUE(lines->Line1G->active_self() && lines->Line1GPan->active_self());
  EXPECT_EQ(SettingsStore::get().get_int("LinesIdx", -1), 1);

  step();
  press(Button::Line);
  EXPECT_TRUE(Lines::WaitStart());
  EXPECT_FALSE(Lines::Reel6Active);
  EXPECT_EQ(Lines::LinesGetMask(), BaseData::LINE1TO20);
  EXPECT_EQ(total_text(), "20");
  EXPECT_EQ(sfx_plays_of(lines->SFX_GCClose), 1);
  EXPECT_FALSE(lines->AppatureBotTween->forward());
  EXPECT_FALSE(lines->Line1G->active_self());
  for (int n = 0; n < 20; ++n) EXPECT_TRUE(lines->LineSprites[n]->active_self());
}

TEST_F(StakeTest, StoredSixthReelChoiceOpensAtStart) {
  SettingsStore::get().set_int("LinesIdx", 1);
  build(100);
  EXPECT_TRUE(Lines::Reel6Active);
  EXPECT_EQ(Lines::ValueGet(), 20);
  EXPECT_EQ(TotalBet::ValueGet(), 25);
  EXPECT_TRUE(lines->Line1GPan->active_self());
}

TEST_F(StakeTest, CyclingFramesLinesElevenToTwentyEachForThreeQuarters) {
  // Starting from entry 1 makes a single press wrap round to entry 0, the choice that starts the
  // cycle.
  SettingsStore::get().set_int("LinesIdx", 1);
  build(100);
  press(Button::Line);
  ASSERT_TRUE(Lines::WaitStart());  // back to entry 0: lines 11 to 20 are cycled
  std::vector<int> changes;         // the framed line at each change
  std::vector<int> frames_at;
  int last = framed_line();
  // 900 frames are about twice what the cycle needs. The last change comes at frame 1 + 10 × 45 =
  // 451, and the rest show that the cycle does not begin again.
  for (int frame = 1; frame <= 20 * 45; ++frame) {
    step();
    // The cycle moves on inside WaitStart(), so it has to be called on each frame even though no
    // button is pressed.
    Lines::WaitStart();
    if (framed_line() != last) {
      last = framed_line();
      changes.push_back(last);
      frames_at.push_back(frame);
    }
  }
  std::vector<int> expected;
  for (int line = 11; line <= 20; ++line) expected.push_back(line);
  expected.push_back(0);
  EXPECT_EQ(changes, expected);
  ASSERT_EQ(frames_at.size(), 11u);
  EXPECT_EQ(frames_at[0], 1);  // the next frame
  for (size_t i = 1; i < frames_at.size(); ++i) EXPECT_EQ(frames_at[i] - frames_at[i - 1], 45);
}

TEST_F(StakeTest, CycleStopRemovesEveryFrameAndFreeGamesFreezeTheCycle) {
  SettingsStore::get().set_int("LinesIdx", 1);
  build(100);
  press(Button::Line);
  ASSERT_TRUE(Lines::WaitStart());
  step();
  Lines::WaitStart();
  EXPECT_EQ(framed_line(), 11);
  CycleFlags::StakeLocked = true;  // free games remain
  for (int i = 0; i < 100; ++i) {
    step();
    press(Button::Line);
    EXPECT_FALSE(Lines::WaitStart());
  }
  EXPECT_EQ(framed_line(), 11);
  Lines::CycleStop();
  EXPECT_EQ(framed_line(), 0);
  EXPECT_FALSE(Lines::CycleEnabled);
  Lines::Highlight(4, false);  // not framed: nothing changes
  EXPECT_EQ(framed_line(), 0);
}

}  // namespace
}  // namespace bv::game

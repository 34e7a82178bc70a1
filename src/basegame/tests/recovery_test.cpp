// Interrupted games: a game cut short by a crash or a quit resumes at the next launch with its
// stored outcome and is paid exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/basegame/tests/flow_fixture.h"
#include "src/record/game_in_progress.h"

namespace bv::game {
namespace {

class RecoveryTest : public FlowTest {
 protected:
  // SymPos is reduced modulo the reel's strip length, which brings it into the same range as the
  // recorded stops; the result has one entry per reel in ReelData, so it can be compared whole
  // with a record's stops.
  static std::vector<int32_t> shown_stops() {
    std::vector<int32_t> stops;
    for (const auto& reel : BaseReels::ReelData) stops.push_back(reel.SymPos % reel.Symsperreel);
    return stops;
  }
};

// Each case cuts the same 1000-credit game at a different point, and each must end alike: credit
// 980 and the drawn win banked once. A crash keeps only what was already saved, while a quit also
// runs the shutdown path.
TEST_F(RecoveryTest, AnInterruptedGameResumesWithItsOutcomeAndPaysOnce) {
  enum class At { Spinning, Counting, Offer };
  struct Case {
    const char* name;
    At at;
    bool quit;
  };
  for (const Case& c :
       {Case{"crash mid-spin", At::Spinning, false}, Case{"quit mid-spin", At::Spinning, true},
        Case{"crash while the lines count", At::Counting, false},
        Case{"quit while the lines count", At::Counting, true},
        Case{"crash at the gamble offer", At::Offer, false}}) {
    SCOPED_TRACE(c.name);
    store("GCMultiplier", 9);
    store("Bank", 0);
    build(1000);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    // Two winning lines are needed, not one: the count then has a moment when the first line is
    // paid and the second is not.
    const auto tops = find_window((1 << 2) | (1 << 6), B::LINE1TO20);
    arrange_next_spin(tops);
    press(Button::Start);
    step(2);
    ASSERT_EQ(flow(), FlowState::SPINNING);
    const GameRecord drawn = GameInProgress::Get();
    EXPECT_EQ(drawn.phase, FlowState::SPINNING);
    EXPECT_EQ(drawn.stake, 20);
    EXPECT_EQ(after_crash("Credit"), 980) << "the stake and the outcome are one save";
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    // Loading replaces the record in memory with the stored one, so the comparison below is
    // between the disc and what was drawn.
    GameInProgress::Load();
    EXPECT_EQ(GameInProgress::Get(), drawn) << "stored before the reels move";
    ASSERT_GT(drawn.drawn_win, 0);
    // The offer case passes through the half-way count as well, then runs on to the gamble offer.
    if (c.at != At::Spinning) {
      ASSERT_TRUE(run_until(FlowState::REELWIN));
      step(2);  // the evaluation, then the first line pays
      ASSERT_GT(Win::ValueGet(), 0);
      ASSERT_LT(Win::ValueGet(), drawn.drawn_win) << "stopped half-way through the count";
    }
    if (c.at == At::Offer) {
      ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
    }

    relaunch(c.quit);
    // Still 1000 - 20: resuming must not take the stake a second time.
    EXPECT_EQ(Credit::ValueGet(), 980);
    ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
    EXPECT_EQ(shown_stops(), std::vector<int32_t>(drawn.stops.begin(), drawn.stops.end()));
    EXPECT_EQ(Win::ValueGet(), drawn.drawn_win) << "the whole win, counted once";
    // The multiplier stored before the game must come through the interruption unchanged.
    EXPECT_EQ(GCMultiplier::ValueGet(), 9);
    press(Button::Start);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    EXPECT_EQ(after_crash("Bank"), drawn.drawn_win);
    EXPECT_EQ(after_crash("Credit"), 980);
    EXPECT_FALSE(GameInProgress::InProgress());

    relaunch(false);  // and nothing more at the launch after
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    EXPECT_EQ(Bank::ValueGet(), drawn.drawn_win);
    EXPECT_EQ(Credit::ValueGet(), 980);
    World::reset();
  }
}

// With a win of w, the bank must end at w from the offer, 2w after a winning card and 0 after a
// losing one.
TEST_F(RecoveryTest, QuittingAtTheOfferOrTheGambleBanksWhatIsThePlayersOnce) {
  struct Case {
    const char* name;
    int32_t card;  // the gamble's drawn card, -1: quit at the offer
    bool red_wins;
  };
  for (const Case& c : {Case{"at the offer", -1, false}, Case{"a red card drawn", 0, true},
                        Case{"a black card drawn", 1, false}}) {
    SCOPED_TRACE(c.name);
    store("GCMultiplier", 9);
    store("Bank", 0);
    build(1000);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    arrange_next_spin(find_window((1 << 2) | (1 << 6), B::LINE1TO20));
    press(Button::Start);
    ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
    const int32_t win = Win::ValueGet();
    // Only the sign of card matters here; red_wins decides the stake that is written.
    if (c.card >= 0) {
      // The stake as the gamble leaves it once its card is drawn (the board has tests of its own).
      MeterChange change;
      // Stake and phase go into the same change, so the quit finds a gamble whose result is
      // already settled.
      GameInProgress::SetGambleStake(change, c.red_wins ? 2 * win : 0);
      GameInProgress::SetPhase(change, FlowState::GAMBLING);
    }
    const int32_t expected = c.card < 0 ? win : (c.red_wins ? 2 * win : 0);
    World::application_quit();
    // A repeated quit must find nothing left to bank, or the bank would hold twice the expected
    // amount.
    World::application_quit();
    EXPECT_EQ(after_crash("Bank"), expected);
    relaunch(false);
    ASSERT_TRUE(run_until(FlowState::WAITSTART));
    EXPECT_EQ(Bank::ValueGet(), expected) << "banked once";
    World::reset();
  }
}

// The variant a game began with stays with it through a crash: the operator's new setting plays
// from the next game on.
TEST_F(RecoveryTest, AResumedGameKeepsItsVariantAndTheNextGamePlaysTheNewSetting) {
  struct SettingBack {
    ~SettingBack() { GameSettings::math_variant = "default"; }
  } back;
  GameSettings::math_variant = "92";
  store("Bank", 0);
  build(1000);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  ASSERT_EQ(MathVariants::InForce().name, "92");
  arrange_next_spin(find_window(1, B::LINE1TO20, 8));  // line 1 alone pays three tens: 8 in 92
  press(Button::Start);
  step(2);
  ASSERT_EQ(flow(), FlowState::SPINNING);
  EXPECT_EQ(GameInProgress::Get().math_variant, "92");
  EXPECT_EQ(GameInProgress::Get().drawn_win, 8);
  GameSettings::math_variant = "default";  // the operator's change, then the machine restarts
  relaunch(false);
  ASSERT_TRUE(run_until(FlowState::GAMBLEORNOT));
  EXPECT_EQ(Win::ValueGet(), 8) << "the resumed game pays as its own variant does, not 10";
  press(Button::Start);
  ASSERT_TRUE(run_until(FlowState::WAITSTART));
  EXPECT_EQ(after_crash("Bank"), 8);
  EXPECT_EQ(MathVariants::InForce().name, "default") << "the next game plays the new setting";
  World::reset();
}

TEST_F(RecoveryTest, TheFirstRunGiftIsGivenAndRecordedInOneSave) {
  store("FirstRun", 0);
  build(0);
  // Killed before the grant: nothing given, nothing recorded; the next launch gives it.
  EXPECT_EQ(after_crash("FirstRun"), 0);
  EXPECT_EQ(after_crash("Credit"), 0);
  relaunch(false);
  step();
  EXPECT_EQ(after_crash("FirstRun"), 1);
  EXPECT_EQ(after_crash("Credit"), 1000);
  // This relaunch is a crash too, so the flag and the credit must both have been on the disc; if
  // the flag were lost, the credit would reach 2000.
  relaunch(false);
  step(3);
  EXPECT_EQ(Credit::ValueGet(), 1000) << "once";
}

}  // namespace
}  // namespace bv::game

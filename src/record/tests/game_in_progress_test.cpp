/*
 * Checks that the record of the game in progress comes back from the store as it was saved:
 * together with the stake's meter change, after steps and phase changes, and with the math variant
 * it began with. The tests make their changes inside a short scope, so that the change has ended
 * and saved before reloaded() reads the record again. The text form is also tested directly, with
 * a full record, unreadable texts and an older form.
 */
#include "src/record/game_in_progress.h"

#include <gtest/gtest.h>

#include "src/cabinet/credit.h"
#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/core/game_settings.h"

namespace bv::game {
namespace {

class GameInProgressTest : public CabinetTest {
 protected:
  // The record a restart reads from disc.
  static GameRecord reloaded() {
    // The store gets its key before Load reads through it. The result is a copy, so a test's r
    // stays as it was until it is assigned again.
    persist::SecuredPlayerPrefs::SetSecretKey(kSecret);
    GameInProgress::Load();
    return GameInProgress::Get();
  }
  static GameRecord spin(int32_t stake) {
    GameRecord r;
    r.phase = FlowState::SPINNING;
    r.stake = stake;
    r.stops = {1, 2, 3, 4, 5, 6};
    r.drawn_win = 40;
    return r;
  }
};

TEST_F(GameInProgressTest, StakeAndOutcomeAreOneSave) {
  make_meter<Credit>("Credit");
  World::flush();
  step();
  Credit::ValueSet(1000);
  {
    MeterChange change;
    change.adjust(*Credit::instance, -20);
    // The meter and the new record share one change, so the reload must find both: 1000 - 20 = 980
    // credits and the spin's stops.
    GameInProgress::Begin(change, spin(20));
  }
  const GameRecord r = reloaded();
  EXPECT_EQ(after_crash("Credit"), 980);
  EXPECT_EQ(r.phase, FlowState::SPINNING);
  EXPECT_EQ(r.stops, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(r.stake, 20);
}

TEST_F(GameInProgressTest, StepsPhasesAndEndSurviveARestart) {
  {
    MeterChange change;
    GameInProgress::Begin(change, spin(20));
  }
  {
    MeterChange change;
    GameInProgress::AddStep(change, "wheel_stop", {7});
    GameInProgress::AddStep(change, "boxes", {2, 0, 1});
    GameInProgress::AddStep(change, "wheel_stop", {9});  // replaced, not repeated
    GameInProgress::SetPhase(change, FlowState::GAMBLEORNOT);
    GameInProgress::SetWin(change, 250);
    GameInProgress::SetGambleStake(change, 0);
    GameInProgress::AddBanked(change, 250);
  }
  GameRecord r = reloaded();
  EXPECT_EQ(r.game, 1);
  EXPECT_EQ(r.phase, FlowState::GAMBLEORNOT);
  EXPECT_EQ(r.win, 250);
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(GameInProgress::Step("wheel_stop"), (std::vector<int32_t>{9}));
  EXPECT_EQ(GameInProgress::Step("boxes"), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_FALSE(GameInProgress::Step("knockouts"));

  {
    MeterChange change;
    GameInProgress::End(change);
  }
  r = reloaded();
  EXPECT_FALSE(r.in_progress());
  EXPECT_TRUE(r.steps.empty());
  EXPECT_FALSE(GameInProgress::Step("boxes"));
  // End clears the steps but leaves the running totals, which the next Begin adds to: 20 + 25 = 45
  // staked, with 250 still banked.
  EXPECT_EQ(r.staked, 20);
  EXPECT_EQ(r.banked, 250);
  {
    MeterChange change;
    GameInProgress::Begin(change, spin(25));
  }
  r = reloaded();
  EXPECT_EQ(r.game, 2);  // the serial and the accounting meters count on across games
  EXPECT_EQ(r.staked, 45);
  EXPECT_EQ(r.banked, 250);
}

TEST_F(GameInProgressTest, RoundTripAndUnreadableTexts) {
  GameRecord r = spin(0);
  r.free_game = true;
  r.gamble_stake = 80;
  r.steps = {{"card", {11}}};
  r.bet = 2;
  r.lines_mask = 0xFFFFE;
  r.sixth_reel = true;
  r.gc_applied = 12;
  r.started = 1800000000;
  r.before = {500, 20, 0, 3, 11};
  r.math_variant = "92";
  EXPECT_EQ(GameInProgress::from_text(GameInProgress::to_text(r)), r);
  // Each text must give no record, from plain non-JSON to an object whose phase is 99.
  for (const char* bad : {"", "[]", "{}", "{\"game\":1}", "not json",
                          R"({"game":1,"phase":99,"stake":0,"free_game":false,"stops":[],
                          "bet_index":0,"lines_idx":0,"gc_multiplier":0,"drawn_win":0,"win":0,
                          "gamble_stake":0,"steps":[]})"}) {
    EXPECT_FALSE(GameInProgress::from_text(bad)) << bad;
  }
  // A record stored before the recall's fields were kept still resumes, with their defaults.
  const auto old = GameInProgress::from_text(
      R"({"game":4,"phase":6,"stake":20,"free_game":false,"stops":[1,2,3,4,5,6],"bet_index":0,
          "lines_idx":0,"gc_multiplier":3,"drawn_win":40,"win":0,"gamble_stake":0,"steps":[],
          "staked":80,"banked":40,"paid_in":1000,"collected":0})");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->drawn_win, 40);
  // The text has a gc_multiplier of 3 but no gc_applied, which takes its default of 1 and is not
  // derived from the other.
  EXPECT_EQ(old->gc_applied, 1);
  EXPECT_EQ(old->before, GameMeters{});
  EXPECT_EQ(old->math_variant, "default") << "played before there were variants";
  // Load must take a damaged stored text as no game in progress, not fail on it.
  persist::SecuredPlayerPrefs::SetString(GameInProgress::kKey, "{broken");
  GameInProgress::Load();
  EXPECT_FALSE(GameInProgress::InProgress());
}

// The variant a game began with stays with it: a restart under another setting completes the
// game with the record's variant and plays the setting's from the next game on.
TEST_F(GameInProgressTest, AGameKeepsTheVariantItBeganWithAcrossARestart) {
  // The setting is static and would carry over into later tests; the destructor restores it even
  // when a test returns early.
  struct SettingBack {
    ~SettingBack() { GameSettings::math_variant = "default"; }
  } back;
  GameSettings::math_variant = "92";
  GameInProgress::Load();
  EXPECT_EQ(MathVariants::InForce().name, "92");
  EXPECT_EQ(persist::SecuredPlayerPrefs::GetString(GameInProgress::kMathVariantKey, ""), "92")
      << "the operator's change is remembered (and logged)";
  {
    MeterChange change;
    GameInProgress::Begin(change, spin(20));
  }
  GameSettings::math_variant = "96";  // the operator changes it while the game is in progress
  // reloaded() runs Load under the setting 96, yet the record's 92 must win while the game lasts.
  EXPECT_EQ(reloaded().math_variant, "92");
  EXPECT_EQ(MathVariants::InForce().name, "92") << "the resumed game plays its own tables";
  {
    MeterChange change;
    GameInProgress::End(change);
  }
  // Ending the game is enough to bring the new setting into force, without another Load.
  EXPECT_EQ(MathVariants::InForce().name, "96");
  {
    MeterChange change;
    GameInProgress::Begin(change, spin(20));
  }
  EXPECT_EQ(reloaded().math_variant, "96");
  // Set while a game on 96 is in progress, so the fallback is checked only after the End below.
  GameSettings::math_variant = "no such";
  {
    MeterChange change;
    GameInProgress::End(change);
  }
  EXPECT_EQ(MathVariants::InForce().name, "default") << "an unknown setting plays the default";
}

}  // namespace
}  // namespace bv::game

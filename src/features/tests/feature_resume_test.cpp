// A bonus feature stopped part way (its object gone, the game record read back from disc, as a
// crash and the next launch leave it) and played again: the stored draws and picks come back in
// order, nothing stored is drawn again, and the win is what the uninterrupted play pays.
#include <gtest/gtest.h>

#include "src/cabinet/buttons.h"
#include "src/features/jewel_train.h"
#include "src/features/knockouts.h"
#include "src/features/pickawin.h"
#include "src/features/tests/feature_fixture.h"

namespace bv::game {
namespace {

class FeatureResumeTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    set_bet(2);
    GameRecord game;
    game.phase = FlowState::DOFEATURE2;
    MeterChange change;
    GameInProgress::Begin(change, game);
  }
  template <class F>
  F& start(const std::string& prefab, int oak) {
    return *play_feature(prefab, oak)->template get_component<F>();
  }
  // The process dies: the feature's object and routines are gone, the record is what was saved.
  void crash(FeaturePreFab& f) {
    World::destroy(&f.game_object());
    step();
    for (auto& input : Buttons::Inputs) input = false;
    GameInProgress::reset();
    persist::SecuredPlayerPrefs::SetSecretKey(GameSettings::store_secret);
    GameInProgress::Load();
    ASSERT_TRUE(GameInProgress::InProgress());
  }
  // Fresh draws a resumed feature must not take where it has stored ones.
  void script_other_draws(int n, int32_t draw) {
    scripted.clear();
    for (int i = 0; i < n; ++i) scripted.push_back(draw);
  }
  int32_t paid() {
    run_until([] { return !playing(); }, 40);
    EXPECT_FALSE(playing());
    return Win::ValueGet();
  }
};

// Gem-kind draws with three symbols: citrine 5, topaz 10, diamond 100.
constexpr int32_t kCitrine = 0, kTopaz = 360, kDiamond = 990;

TEST_F(FeatureResumeTest, PickawinComesBackOnItsStoredTraysAndDecisions) {
  // Tray 1 is left to tip away, tray 2 is taken: (100 + 100 + 10) x 2.
  scripted = {3, kCitrine, kCitrine, kCitrine, 3, kDiamond, kDiamond, kTopaz};
  auto& f = start<PickawinFeaturePreFab>("PickawinPreFab", 3);
  run_until([&] { return f.deciding && f.goes == 4; }, 20);
  ASSERT_TRUE(f.deciding) << "tray 2 on show";
  crash(f);
  script_other_draws(8, kCitrine);

  auto& again = start<PickawinFeaturePreFab>("PickawinPreFab", 3);
  int decisions = 0;
  bool was_deciding = false;
  run_until(
      [&] {
        decisions += again.deciding && !was_deciding;
        was_deciding = again.deciding;
        return again.deciding;
      },
      20);
  ASSERT_TRUE(again.deciding);
  EXPECT_EQ(decisions, 1) << "tray 1's stored decision is not asked again";
  EXPECT_EQ(again.goes, 4);
  EXPECT_EQ(again.CurrentGemValues[0], 100);
  EXPECT_EQ(again.CurrentGemValues[2], 10);
  press(Button::TakeIt);
  EXPECT_EQ(paid(), 420);
  EXPECT_EQ(scripted.size(), 8u) << "nothing stored was drawn again";
  EXPECT_EQ(GameInProgress::Step(PickawinFeaturePreFab::kPicksStep),
            (std::vector<int32_t>{PickawinFeaturePreFab::kLeft, PickawinFeaturePreFab::kTaken}));
}

// The award table's draw that picks award i (50 at 4, 500 at 9, 10 at 0).
constexpr int32_t kPick50 = 767, kPick500 = 977, kPick10 = 0;

TEST_F(FeatureResumeTest, KnockoutsComeBackWithTheirPicksAndKnockOuts) {
  // 50 knocked out, 500 taken: 500 x 2. The crash comes at either decision.
  for (const bool at_second : {false, true}) {
    SCOPED_TRACE(at_second ? "crash at the 500" : "crash as the 50 flips");
    GameRecord game;
    game.phase = FlowState::DOFEATURE2;
    {
      MeterChange change;
      GameInProgress::Begin(change, game);
      if (Win::instance) change.set(*Win::instance, 0);
    }
    scripted = {kPick50, kPick500};
    auto& f = start<KnockoutsFeaturePreFab>("KnockoutsPreFab", 3);
    run_until([&] { return f.deciding; }, 5);
    press(Button::LeaveIt);
    step();
    if (at_second) run_until([&] { return f.deciding; }, 5);
    ASSERT_EQ(f.phase, std::string(at_second ? "deciding" : "knocking_out"));
    crash(f);
    script_other_draws(4, at_second ? kPick10 : kPick500);

    auto& again = start<KnockoutsFeaturePreFab>("KnockoutsPreFab", 3);
    run_until([&] { return again.deciding; }, 10);
    ASSERT_TRUE(again.deciding);
    EXPECT_EQ(KnockoutsFeaturePreFab::Awards[size_t(again.idx)], 500);
    EXPECT_EQ(again.knockouts_left, 2);
    EXPECT_EQ(again.AwardTablets[4]->sprite_name, again.TabletOffMaterial) << "50 is out";
    press(Button::KOTakeIt);
    EXPECT_EQ(paid(), 1000);
    EXPECT_EQ(scripted.size(), at_second ? 4u : 3u) << "only the 500 after the crash was fresh";
    World::destroy(&again.game_object());
    step();
  }
}

// Cargo draws with three symbols: empty, citrine 5, topaz 10, diamond 100.
constexpr int32_t kEmpty = 0, kCargoCitrine = 500, kCargoTopaz = 700, kCargoDiamond = 975;

TEST_F(FeatureResumeTest, TheJewelTrainGoesOnFromItsLastLoadWithItsTimeAndCargo) {
  // Cart 0 (10 + 100) and cart 1 (5) before the crash, cart 2 empty after; Take-it once all three
  // are loaded: (110 + 5) x 2.
  scripted = {kCargoTopaz, kCargoDiamond, kCargoCitrine, kEmpty};
  auto& f = start<JewelTrainFeaturePreFab>("JewelTrainPreFab", 3);
  run_until([&] { return f.loads == 2; }, 5);
  const float time_left = f.CurTime;
  const float cart0_at = f.Carts[0]->PosOnPath;
  step(10);
  crash(f);
  script_other_draws(2, kEmpty);

  auto& again = start<JewelTrainFeaturePreFab>("JewelTrainPreFab", 3);
  run_until([&] { return again.phase == std::string("running"); }, 5);
  EXPECT_NEAR(again.CurTime, time_left, 0.02) << "the time of the last load, not 21 s again";
  EXPECT_NEAR(again.Carts[0]->PosOnPath, cart0_at, 0.05);
  EXPECT_EQ(again.Carts[0]->CartValue(), 110);
  EXPECT_EQ(again.Carts[1]->CartValue(), 5);
  EXPECT_EQ(again.Carts[0]->state, MineCart::RUNNING);
  ASSERT_TRUE(again.Carts[0]->Cargo2) << "its diamond is on show";
  run_until([&] { return again.loads == 3; }, 5);
  EXPECT_TRUE(scripted.empty()) << "cart 2 drawn after the crash";
  press(Button::TakeIt);
  EXPECT_EQ(paid(), 230);
}

TEST_F(FeatureResumeTest, AJewelTrainStoppedBeforeTheCrashPaysItsStoredCarts) {
  scripted = {kCargoDiamond, kCargoDiamond};
  auto& f = start<JewelTrainFeaturePreFab>("JewelTrainPreFab", 3);
  run_until([&] { return f.loads == 1; }, 5);
  press(Button::TakeIt);
  run_until([&] { return f.phase == std::string("stopping"); }, 5);
  crash(f);
  script_other_draws(6, kCargoDiamond);

  auto& again = start<JewelTrainFeaturePreFab>("JewelTrainPreFab", 3);
  EXPECT_EQ(paid(), 400) << "cart 0's two diamonds, nothing loaded after the stop";
  EXPECT_EQ(again.loads, 1);
  EXPECT_EQ(again.Carts[0]->state, MineCart::STOPPING);
  EXPECT_EQ(scripted.size(), 6u);
}

TEST_F(FeatureResumeTest, AStoredStepOutOfRangeIsPlayedAnewNotReadOutOfBounds) {
  {
    MeterChange change;
    GameInProgress::AddStep(change, PickawinFeaturePreFab::kDrawsStep, {3, kCitrine, 9, 0});
    GameInProgress::AddStep(change, JewelTrainFeaturePreFab::kTrainStep, {20000, 0, 7});
  }
  scripted = {kDiamond, kDiamond};
  auto& gems = start<PickawinFeaturePreFab>("PickawinPreFab", 3);
  run_until([&] { return gems.deciding; }, 5);
  EXPECT_EQ(gems.CurrentGemValues[0], 5) << "the stored gem before the damage";
  EXPECT_EQ(gems.CurrentGemValues[1], 100) << "drawn anew";
  EXPECT_EQ(GameInProgress::Step(PickawinFeaturePreFab::kDrawsStep),
            (std::vector<int32_t>{3, 0, 4, 4}));
  World::destroy(&gems.game_object());
  step();
  auto& train = start<JewelTrainFeaturePreFab>("JewelTrainPreFab", 3);
  step(2);
  EXPECT_EQ(train.phase, std::string("running"));
  EXPECT_GT(train.CurTime, 20.9f) << "a train that does not read starts anew";
}

}  // namespace
}  // namespace bv::game

/*
 * Plays the feature that drops trays of gems, each to be taken or let go for the next, and checks
 * the gems, the labels and the pay. Scripted draws are queued tray by tray before the start. Tests
 * that count decisions look for deciding changing from false to true, since it stays true over
 * many frames. A tray pays the sum of its gem values times the bet.
 */
#include "src/features/pickawin.h"

#include <gtest/gtest.h>

#include "src/cabinet/comms_line.h"
#include "src/core/developer_switches.h"
#include "src/features/gem.h"
#include "src/features/tests/feature_fixture.h"

namespace bv::game {
namespace {

// Draws of the gem-kind table that give each kind with three feature symbols.
constexpr int32_t kCitrine = 0, kTopaz = 360, kDiamond = 990;

class PickawinTest : public FeatureTest {
 protected:
  PickawinFeaturePreFab& start(int oak) {
    return *play_feature("PickawinPreFab", oak)->get_component<PickawinFeaturePreFab>();
  }
  // One tray of three gems of these kinds.
  void tray(std::initializer_list<int32_t> kinds) {
    // The number of gems is drawn before their kinds, so a tray of citrine, topaz and diamond
    // queues 3, 0, 360, 990.
    scripted.push_back(static_cast<int32_t>(kinds.size()));
    for (int32_t k : kinds) scripted.push_back(k);
  }
  static int gems_under(const GameObject& feature) {
    std::vector<Gem*> gems;
    feature.get_components_in_children(gems);
    return static_cast<int>(gems.size());
  }
};

TEST_F(PickawinTest, ATakenTrayPaysItsGemsTimesTheBetUnderTheBanner) {
  set_bet(2);
  // The gems are worth 5 + 10 + 100 = 115, and the bet of 2 makes it 230.
  tray({kCitrine, kTopaz, kDiamond});
  auto& f = start(3);
  run_until([&] { return f.deciding; }, 5);
  ASSERT_TRUE(f.deciding);
  EXPECT_EQ(gems_under(f.game_object()), 3);
  step(30);  // the last gem lands too
  for (int i = 0; i < 3; ++i) {
    auto* body = f.GemObjects[size_t(i)]->get_component_in_children<PhysicsBody>();
    EXPECT_TRUE(body->grounded()) << "gem " << i << " rests on the tray";
    EXPECT_GT(body->game_object().world_position().y, f.Tray->world_position().y);
  }
  EXPECT_EQ(Buttons::LampState(Button::TakeIt), FlashState::FLASH);
  press(Button::TakeIt);
  run_until([] { return MessageBanner::Text() == "Won 230"; }, 5);
  EXPECT_EQ(MessageBanner::Text(), "Won 230");
  EXPECT_EQ(CommsLine::RestingText(), "Feature won 230") << "the message bar says it too";
  EXPECT_EQ(f.PrizeTotalLabel->text, "Total Won = 230");
  // The labels of single gems show the value before the bet; the total above includes it.
  EXPECT_EQ(f.PrizeLabels[0]->text, "5");
  EXPECT_EQ(f.PrizeLabels[2]->text, "100");
  run_until([] { return !playing(); }, 10);
  EXPECT_EQ(Win::ValueGet(), 230);
  EXPECT_EQ(f.goes, 0);
}

TEST_F(PickawinTest, NeverTakingDropsOakPlusTwoTraysAndPaysTheLastWithoutWaiting) {
  // Four trays of citrines are let go; the fifth holds three diamonds and pays 3 times 100.
  for (int t = 0; t < 4; ++t) tray({kCitrine, kCitrine, kCitrine});
  tray({kDiamond, kDiamond, kDiamond});
  auto& f = start(3);
  EXPECT_EQ(f.goes, 0) << "waits for Play's frame";
  int decisions = 0;
  bool was_deciding = false;
  run_until(
      [&] {
        if (f.deciding && !was_deciding) ++decisions;
        was_deciding = f.deciding;
        return !playing();
      },
      60);
  EXPECT_EQ(decisions, 4) << "five trays, the last taken without a decision";
  EXPECT_EQ(Win::ValueGet(), 300);
  EXPECT_TRUE(scripted.empty());
}

TEST_F(PickawinTest, APressWhileTheGemsDropIsDiscarded) {
  tray({kCitrine, kCitrine, kCitrine});
  tray({kTopaz, kTopaz, kTopaz});
  auto& f = start(3);
  step(5);
  press(Button::TakeIt);  // while the second gem drops
  run_until([&] { return f.deciding; }, 5);
  // Nothing is pressed during this decision, so it has to run out by itself.
  run_until([&] { return !f.deciding; }, 5);
  // Taking a tray leaves goes at 0, as the first test shows, so 5 means that the early press had
  // no effect.
  EXPECT_EQ(f.goes, 5) << "not taken: the tray is tipped";
  run_until([&] { return f.deciding; }, 5);
  EXPECT_EQ(f.CurrentGemValues[0], 10) << "the second tray";
}

TEST_F(PickawinTest, FiveSymbolsFillEveryTrayWithFiveGems) {
  auto& f = start(5);
  int trays = 0;
  bool was_deciding = false;
  run_until(
      [&] {
        if (f.deciding && !was_deciding) {
          ++trays;
          EXPECT_EQ(f.numgems, 5);
          // Exactly five gems under the feature also means that those of the earlier trays are
          // gone.
          EXPECT_EQ(gems_under(f.game_object()), 5);
        }
        was_deciding = f.deciding;
        return !playing();
      },
      90);
  // Five symbols give 5 + 2 = 7 trays, and the last one has no decision to be counted.
  EXPECT_EQ(trays, 6);
  EXPECT_EQ(f.numgems, 5);
}

TEST_F(PickawinTest, FastAutoPlayTakesTheFirstTrayWithNoWaits) {
  DeveloperSwitches::InFastAuto = true;
  tray({kTopaz, kTopaz, kDiamond});
  // This tray would pay 300; the expected 120 is 10 + 10 + 100 from the first one.
  tray({kDiamond, kDiamond, kDiamond});
  start(3);
  EXPECT_LT(run_until([] { return !playing(); }, 10), 0.1);
  EXPECT_EQ(Win::ValueGet(), 120);
}

}  // namespace
}  // namespace bv::game

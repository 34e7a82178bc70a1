/*
 * Tests that a waiting free credit is paid into the meter once, and that a pop-up shows it and
 * pauses the flow meanwhile. The tests write the stored values first, then trigger the payment
 * through Give or by loading the game scene. Checks through after_crash look at what a sudden quit
 * would leave behind, as distinct from the live meter.
 */
#include "src/adverts/free_credit.h"

#include <gtest/gtest.h>

#include "engine/widgets/label.h"
#include "src/adverts/daily_free_credit.h"
#include "src/adverts/tests/adverts_fixture.h"
#include "src/cabinet/credit.h"
#include "src/scenes/game_scene.h"

namespace bv::game {
namespace {

class FreeCreditTest : public AdvertsFixture {
 protected:
  // Stores the amount before the component exists, so the meter starts from `credit`; the flush
  // and step let it start before the test goes on.
  void credit_meter(int32_t credit) {
    store("Credit", credit);
    auto& object = World::create("Credit");
    object.add_component<Credit>().SpriteDisplay = &object.add_component<Label>();
    World::flush();
    step();
  }
  static FreeCredit* popup() { return World::find_component<FreeCredit>(); }
};

TEST_F(FreeCreditTest, ThePopUpHoldsTheFlowAndPaysInOneSaveWithItsMarks) {
  credit_meter(30);
  store("FirstRun", 1);
  store("FreeCredit", 200);
  FreeCredit::Give();
  World::flush();
  EXPECT_TRUE(CycleFlags::PauseFlow) << "from its awake";
  EXPECT_EQ(after_crash("FreeCredit"), 200) << "a quit now leaves it waiting";
  EXPECT_EQ(after_crash("Credit"), 30);
  // The payment comes a step after the awake: 30 + 200 = 230. Credit and the cleared FreeCredit
  // must be saved together, or a crash between them would lose the amount or pay it twice.
  step();
  EXPECT_EQ(Credit::ValueGet(), 230);
  EXPECT_EQ(after_crash("Credit"), 230);
  EXPECT_EQ(after_crash("FreeCredit"), 0);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->Value, 200);
  seconds(popup()->ShowSeconds - 0.1);
  EXPECT_TRUE(CycleFlags::PauseFlow);
  seconds(0.2);
  EXPECT_FALSE(CycleFlags::PauseFlow);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(Credit::ValueGet(), 230) << "paid once";
}

TEST_F(FreeCreditTest, NoFreeCreditShowsNoPopUpAndLeavesTheFlowUnpaused) {
  credit_meter(30);
  store("FirstRun", 1);
  // A negative amount counts as nothing waiting, just like zero.
  for (int32_t waiting : {0, -5}) {
    store("FreeCredit", waiting);
    FreeCredit::Give();
    World::flush();
    EXPECT_EQ(popup(), nullptr) << waiting;
    EXPECT_FALSE(CycleFlags::PauseFlow) << waiting;
  }
}

TEST_F(FreeCreditTest, TheFirstGameSceneStartShowsTheThousandAndNotTheDaysCreditToo) {
  store("FirstRun", 0);
  store("Day", 0);
  ASSERT_EQ(FreeCreditStart::set_date("2027-03-10"), "");
  FreeCreditStart::FreeCreditInit();  // the first launch: 400 waiting
  ASSERT_EQ(stored("FreeCredit"), 400);
  World::load_scene(kGameSceneName);
  step(3);
  ASSERT_NE(popup(), nullptr) << "the game scene's pop-up";
  EXPECT_EQ(popup()->ValueLabel->text, "1000");
  // 1000 and not 1400: the 400 that was waiting is cleared without being added.
  EXPECT_EQ(after_crash("Credit"), 1000);
  EXPECT_EQ(after_crash("FreeCredit"), 0);
  EXPECT_EQ(after_crash("FirstRun"), 1);
  // Time for the first pop-up to go, so that one found after the reload would be new.
  seconds(3);
  World::load_scene(kGameSceneName);  // back from the shop, say
  step(3);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(after_crash("Credit"), 1000);
}

}  // namespace
}  // namespace bv::game

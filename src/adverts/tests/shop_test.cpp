/*
 * Plays the shop scene from stored values to visible buttons and paid credit, advancing it by
 * frames and seconds. A test first opens the shop with a chosen credit and allowance, then clicks
 * named objects and checks labels, stored values or the scene name. Wheel tests force the row
 * before the spin, so the prize is known in advance. The waits matter, because the offers change
 * as adverts load, show and close.
 */
#include <gtest/gtest.h>

#include "engine/random/random.h"
#include "engine/widgets/ui_button.h"
#include "src/adverts/advert_game.h"
#include "src/adverts/house_advert.h"
#include "src/adverts/shop_gui.h"
#include "src/adverts/tests/adverts_fixture.h"
#include "src/cabinet/credit.h"
#include "src/scenes/shop_scene.h"

namespace bv::game {
namespace {

class ShopTest : public AdvertsFixture {
 protected:
  // Both values are stored before the adverts start and the scene loads, so the shop comes up with
  // them. Passing false skips the load wait, leaving just two frames.
  void open_shop(int32_t credit, int32_t allowance, bool wait_for_adverts = true) {
    store("Credit", credit);
    store("FreeAdvertCredits", allowance);
    start_adverts();
    World::load_scene(kShopSceneName);
    step(2);
    if (wait_for_adverts) seconds(kLoadSeconds);
    ASSERT_NE(ShopGUI::instance, nullptr);
  }
  // A missing object counts as not shown, just like an inactive one.
  static bool shown(const char* name) {
    GameObject* object = World::find(name);
    return object && object->active_in_hierarchy();
  }
  // Returns void because gtest's ASSERT macros need that of the function they stand in.
  static void click(const char* name) {
    ASSERT_TRUE(World::find(name)->get_component<bv::UIButton>()->click()) << name;
  }
  static AdvertGame& wheel() { return *ShopGUI::instance->Wheel.get(); }
  // Opens the wheel, fixes the row it stops on, spins, and waits for the prize.
  static void spin_to(int32_t row) {
    click("FreeCreditButton");
    // The row and its stop are set as a pair, once the wheel is open and before the spin starts.
    wheel().ChosenIdx = row;
    wheel().wheel.ChosenStop = AdvertGame::DrawStop(row);
    click("SpinButton");
    // At most 3600 frames, so a wheel that keeps running cannot hang the test.
    for (int frame = 0; frame < 60 * 60 && wheel().state == AdvertGame::IN_RUN; ++frame) step();
  }
};

TEST_F(ShopTest, WithoutAnInterstitialTheWheelIsNotOfferedWhateverTheAllowance) {
  // Comes before open_shop, which starts the adverts.
  install_service(true);
  open_shop(0, 400);
  EXPECT_FALSE(shown("FreeCreditButton"));
  EXPECT_TRUE(shown("MoreTomorrowButton"));
  EXPECT_FALSE(shown("WatchAdvertButton"));
  EXPECT_TRUE(shown("BackButton"));
}

TEST_F(ShopTest, TheOffersFollowTheAdvertsAsTheyLoad) {
  open_shop(0, 400, false);
  EXPECT_TRUE(shown("MoreTomorrowButton")) << "nothing has loaded yet";
  EXPECT_FALSE(shown("WatchAdvertButton"));
  seconds(kLoadSeconds);
  EXPECT_TRUE(shown("FreeCreditButton"));
  EXPECT_FALSE(shown("MoreTomorrowButton"));
  EXPECT_TRUE(shown("WatchAdvertButton"));
}

TEST_F(ShopTest, ACreditAreaPaysInFullAndTakesWhatIsLeftOfTheAllowance) {
  open_shop(0, 50);
  // Row 6 pays 400 against an allowance of 50: the credit gets all 400 and the allowance ends at
  // 0, not at -350.
  spin_to(6);
  EXPECT_EQ(static_cast<int32_t>(wheel().wheel.WheelIndex), wheel().wheel.ChosenStop);
  EXPECT_EQ(AdvertGame::AreaAt(wheel().wheel.ChosenStop), 6);
  EXPECT_EQ(Credit::ValueGet(), 400);
  EXPECT_EQ(ShopGUI::instance->CreditLabel->text, "400");
  EXPECT_EQ(after_crash("Credit"), 400);
  EXPECT_EQ(after_crash("FreeAdvertCredits"), 0);
  seconds(1 + 2 + 0.1);  // the prize's second, then the panel slides away
  EXPECT_FALSE(shown("AdvertWheelPanel"));
  EXPECT_FALSE(shown("FreeCreditButton"));
  EXPECT_TRUE(shown("MoreTomorrowButton"));
  EXPECT_TRUE(shown("BackButton"));
}

TEST_F(ShopTest, AnAdvertAreaShowsTheRewardedAdvertAndLeavesTheAllowance) {
  open_shop(5, 400);
  spin_to(3);
  step();
  EXPECT_TRUE(CycleFlags::FSAdvertShowing);
  EXPECT_NE(World::find_component<HouseAdvert>(), nullptr);
  seconds(kShowSeconds + 0.1);
  // The 5 credits at the start plus 10 for the advert.
  EXPECT_EQ(after_crash("Credit"), 15);
  EXPECT_EQ(after_crash("FreeAdvertCredits"), 400);
}

TEST_F(ShopTest, AnAdvertAreaWithNoRewardedAdvertOpensTheCrossPromotion) {
  open_shop(5, 400);
  // Done after open_shop has waited out the load, so the spin finds no rewarded advert.
  Adverts::rewarded.reset();  // none loaded
  spin_to(7);
  step(3);
  EXPECT_EQ(World::scene_name(), "AdvertScene");
  EXPECT_EQ(after_crash("Credit"), 5);
  EXPECT_EQ(after_crash("FreeAdvertCredits"), 400);
}

TEST_F(ShopTest, TheWheelStopsInsideTheDrawnAreaForEveryRow) {
  // The credit rows pay 100 + 140 + 200 + 400 = 840 in all, so the allowance outlasts the eight
  // spins.
  open_shop(0, 100000);
  for (int32_t row = 0; row < 8; ++row) {
    spin_to(row);
    const int32_t stop = static_cast<int32_t>(wheel().wheel.WheelIndex);
    EXPECT_EQ(stop, wheel().wheel.ChosenStop) << row;
    EXPECT_EQ(AdvertGame::AreaAt(stop), row) << "never in a gap";
    seconds(5);  // the advert rows: watched (the house advert is closed below) or not
    // The button is there just for rows that led to a house advert; the wait after closing gives
    // the next advert time to load.
    if (GameObject* close = World::find(HouseAdvert::kCloseButton)) {
      close->get_component<bv::UIButton>()->click();
      seconds(kLoadSeconds + 2.1);
    }
  }
}

TEST_F(ShopTest, RowSevensStopWrapsThroughNothingButItsArea) {
  for (auto [draw, want] : {std::pair{0, 332}, std::pair{-1, 13}}) {
    // Draw 0 returns the lowest value and gives 332; draw -1 returns hi - 1, the highest, and
    // gives 13, past the wrap at 360.
    Random::set_override([draw](int32_t lo, int32_t hi) { return draw < 0 ? hi + draw : lo; });
    EXPECT_EQ(AdvertGame::DrawStop(7), want);
  }
  // Without this the loop below would get the same fixed draw 500 times.
  Random::set_override(nullptr);
  for (int i = 0; i < 500; ++i) {
    const int32_t stop = AdvertGame::DrawStop(7);
    EXPECT_TRUE((stop >= 332 && stop <= 359) || (stop >= 0 && stop <= 13)) << stop;
  }
}

TEST_F(ShopTest, WatchingAnAdvertInTheShopPaysTen) {
  // With no allowance the wheel is withheld, yet the advert offer stands on its own.
  open_shop(0, 0);
  EXPECT_TRUE(shown("MoreTomorrowButton"));
  click("WatchAdvertButton");
  step();
  EXPECT_TRUE(CycleFlags::FSAdvertShowing);
  EXPECT_FALSE(shown("WatchAdvertButton")) << "shown adverts are not loaded";
  seconds(kShowSeconds + 0.1);
  EXPECT_EQ(ShopGUI::instance->CreditLabel->text, "10");
  click(HouseAdvert::kCloseButton);
  seconds(kLoadSeconds + 0.1);
  EXPECT_TRUE(shown("WatchAdvertButton")) << "the next one";
}

TEST_F(ShopTest, BackLeavesForTheGame) {
  open_shop(0, 400);
  click("BackButton");
  step(3);
  EXPECT_EQ(World::scene_name(), "GameScene");
}

}  // namespace
}  // namespace bv::game

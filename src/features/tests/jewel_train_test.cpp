/*
 * Plays the jewel train feature frame by frame, with scripted or free draws, and checks when the
 * carts load, run and stop and what is paid. A test sets the bet and the scripted draws before the
 * start, because the feature's first frame already loads cart 0. It then steps or waits on a
 * condition and reads the carts, the win meter and the banner. Each cart uses two cargo draws, and
 * the expected win is the sum of the gem values times the bet.
 */
#include "src/features/jewel_train.h"

#include <gtest/gtest.h>

#include "src/cabinet/sounds.h"
#include "src/core/developer_switches.h"
#include "src/features/tests/feature_fixture.h"

namespace bv::game {
namespace {

// Draws of the three-symbol cargo table: empty, citrine (5), topaz (10), diamond (100).
constexpr int32_t kEmpty = 0, kCitrine = 500, kTopaz = 700, kDiamond = 975;

class JewelTrainTest : public FeatureTest {
 protected:
  JewelTrainFeaturePreFab& start(int oak) {
    return *play_feature("JewelTrainPreFab", oak)->get_component<JewelTrainFeaturePreFab>();
  }
  static MineCart& cart(JewelTrainFeaturePreFab& f, int c) { return *f.Carts[size_t(c)]; }
};

TEST_F(JewelTrainTest, WithoutAPressTheCartsStopAfter21SecondsWithOneWarning) {
  auto& f = start(4);
  int warnings = 0;
  double warned_at = 0;
  const double start_time = Time::time();
  double stopped_at = 0;
  run_until(
      [&] {
        // Both times are latched on the first matching frame, with 0 meaning not seen yet, so
        // later frames do not overwrite them.
        if (f.CurTime == 0 && stopped_at == 0) stopped_at = Time::time() - start_time;
        const auto* sfx = Sounds::instance->SFXAudioSource.get();
        if (sfx && sfx->clip == f.SFX_TimeWarning && sfx->is_playing() && warned_at == 0) {
          ++warnings;
          warned_at = Time::time() - start_time;
        }
        return !playing();
      },
      40);
  EXPECT_EQ(warnings, 1);
  EXPECT_NEAR(warned_at, 15, 0.1) << "when 6 s are left";
  EXPECT_TRUE(f.warned);
  EXPECT_NEAR(stopped_at, 21, 0.05);
  EXPECT_EQ(f.CurTime, 0);
  EXPECT_FLOAT_EQ(f.TimerSprite->fill.amount, 0);
  int32_t cargo = 0;
  // The draws are not scripted here, so the expected win is summed from the carts themselves.
  for (int c = 0; c < 3; ++c) cargo += cart(f, c).CartValue();
  EXPECT_EQ(Win::ValueGet(), cargo);
}

TEST_F(JewelTrainTest, APressAtOncePaysTheFirstCartWhichRunsOnToItsStop) {
  set_bet(2);
  // Both draws go to cart 0: (10 + 100) times the bet of 2 gives the 220 below.
  scripted = {kTopaz, kDiamond};
  auto& f = start(3);
  step();  // the train's first frame: cart 0 is loaded
  EXPECT_EQ(cart(f, 0).state, MineCart::RUNNING);
  press(Button::TakeIt);
  run_until([] { return !playing(); }, 30);
  EXPECT_EQ(cart(f, 0).state, MineCart::STOPPING);
  // The cart may pass its stop by up to one frame of travel, which is Speed / 60.
  EXPECT_NEAR(cart(f, 0).PosOnPath, 6.81f, cart(f, 0).Speed / 60 + 1e-3);
  EXPECT_EQ(cart(f, 1).state, MineCart::IDLE);
  EXPECT_EQ(cart(f, 2).state, MineCart::IDLE);
  EXPECT_EQ(Win::ValueGet(), 220);
  EXPECT_EQ(MessageBanner::Text(), "Won 220");
}

TEST_F(JewelTrainTest, AThirdCartAfterTwoEmptyOnesCarriesACitrine) {
  // Two empty draws for each of three carts; the third cart's first slot must still come out as 1,
  // worth 5.
  scripted = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
  auto& f = start(3);
  run_until([&] { return f.loads == 3; }, 5);
  EXPECT_EQ(cart(f, 2).CargoIdx1, 1);
  EXPECT_EQ(cart(f, 2).CargoIdx2, 0);
  EXPECT_EQ(cart(f, 2).CartValue(), 5);
  EXPECT_EQ(cart(f, 0).CartValue() + cart(f, 1).CartValue(), 0);
}

TEST_F(JewelTrainTest, ACartPastItsStopStandsWhereItIsAndCounts) {
  scripted = {kCitrine, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
  auto& f = start(3);
  // 7.5 lies beyond the stop at 6.81, so this cart can no longer run on to it.
  run_until([&] { return cart(f, 0).PosOnPath > 7.5f; }, 10);
  const float where = cart(f, 0).PosOnPath;
  press(Button::TakeIt);
  step();  // the carts move before the routine sees the press
  const float stood = cart(f, 0).PosOnPath;
  EXPECT_NEAR(stood, where, cart(f, 0).Speed / 60 + 1e-4);
  run_until([] { return !playing(); }, 10);
  EXPECT_EQ(cart(f, 0).state, MineCart::STOPPING);
  EXPECT_EQ(cart(f, 0).PosOnPath, stood) << "it never moves again";
  EXPECT_EQ(Win::ValueGet(), 5)
      << "cart 0's citrine; cart 2 had a citrine too only if cart 0 was empty";
}

TEST_F(JewelTrainTest, ACartOffTheEndOfTheTrackIsBackAtTheStartEmpty) {
  auto& f = start(3);
  auto& c = cart(f, 1);
  c.LoadCart(3, 5, 100);
  EXPECT_EQ(c.CartValue(), 115);
  EXPECT_NE(c.Cargo1.get(), nullptr);
  // One long advance carries the cart 0.1 past the end of its path.
  c.advance((c.PathLength + 0.1f) / c.Speed);
  EXPECT_EQ(c.state, MineCart::IDLE);
  EXPECT_EQ(c.PosOnPath, 0);
  EXPECT_EQ(c.CartValue(), 0);
  step();
  EXPECT_EQ(c.Cargo1.get(), nullptr) << "its gems are gone";
  c.LoadCart(0, 0, 3);
  EXPECT_EQ(c.state, MineCart::RUNNING) << "an empty load still runs";
  EXPECT_EQ(c.CartValue(), 0);
}

TEST_F(JewelTrainTest, FastAutoPlayTakesOnceThreeCartsAreLoaded) {
  DeveloperSwitches::InFastAuto = true;
  // Cart by cart this is 10 + 0, 100 + 0 and 5 + 5, which makes 120.
  scripted = {kTopaz, kEmpty, kDiamond, kEmpty, kCitrine, kCitrine};
  auto& f = start(3);
  EXPECT_LT(run_until([] { return !playing(); }, 10), 0.1);
  EXPECT_EQ(f.loads, 3);
  EXPECT_EQ(Win::ValueGet(), 120);
}

}  // namespace
}  // namespace bv::game

/*
 * Checks the reels from the draw of their travel to the symbols they stop on. SetSpin gives the
 * reels in its mask a distance and a predicted window, StartSpin sets them moving, and each frame
 * stepped advances them until inmotion reports none. The reel data is static and shared, so tests
 * of the draw alone need no reels object, while tests of motion build the window and the component
 * first. Fixed draws and placed stops make the timing and suspense cases exact.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "src/basegame/base_reels.h"
#include "src/basegame/tests/game_fixture.h"
#include "src/core/control.h"

namespace bv::game {
namespace {

using B = BaseData;

class ReelsTest : public GameTest {
 protected:
  // The window is built before the reels component, and the flush and first frame let the
  // component start before a test reads or changes its reels.
  void start_reels() {
    build_window();
    reels = &World::create("Reels").add_component<BaseReels>();
    World::flush();
    step();
  }
  static BaseReels::Reel_Struct& reel(int n) { return BaseReels::ReelData[static_cast<size_t>(n)]; }
  // Steps frames until no reel moves; returns the frames taken.
  static int spin_to_stop() {
    BaseReels::StartSpin();
    int frames = 0;
    // The cap of 1000 frames ends the loop even if a reel never comes to rest.
    while (BaseReels::inmotion(B::RL123456) != 0 && frames < 1000) {
      step();
      ++frames;
    }
    return frames;
  }
};

// Pearson's statistic of observed counts against expected probabilities.
double chi_square(const std::vector<int>& observed, const std::vector<double>& p) {
  double n = 0;
  for (int o : observed) n += o;
  double chi = 0;
  for (size_t i = 0; i < observed.size(); ++i) {
    // The expected count is a divisor, so no probability may be zero, and p needs an entry for
    // each bin. For example, 80000 draws at 1/8 expect 10000 per bin.
    const double e = n * p[i];
    chi += (observed[i] - e) * (observed[i] - e) / e;
  }
  return chi;
}

// The first reel travels 6 to 13 and each later one adds 4 to 11, so the fifth lies between 6 + 4
// * 4 = 22 and 13 + 4 * 11 = 57.
TEST_F(ReelsTest, EachSpinningReelTravelsFourToElevenSymbolsFurtherThanTheOneBefore) {
  int min1 = 99, max1 = 0, min5 = 99, max5 = 0;
  for (int spin = 0; spin < 5000; ++spin) {
    BaseReels::SetSpin(B::RL12345);
    EXPECT_GE(reel(0).Dist, 6);
    EXPECT_LE(reel(0).Dist, 13);
    for (int r = 1; r < 5; ++r) {
      const int step = reel(r).Dist - reel(r - 1).Dist;
      ASSERT_GE(step, 4);
      ASSERT_LE(step, 11);
    }
    EXPECT_EQ(reel(5).Dist, 0) << "the sixth reel is not in the mask";
    min1 = std::min(min1, reel(0).Dist);
    max1 = std::max(max1, reel(0).Dist);
    min5 = std::min(min5, reel(4).Dist);
    max5 = std::max(max5, reel(4).Dist);
    // Clears the drawn distances without running the reels, so thousands of draws need no frames.
    BaseReels::ClearSpinDists();
  }
  EXPECT_EQ(min1, 6);
  EXPECT_EQ(max1, 13);
  EXPECT_GE(min5, 22);
  EXPECT_LE(max5, 57);
  // The exact ends 22 and 57 need five extreme draws in a row, too rare to demand in 5000 spins,
  // so coming within four of each end is enough.
  EXPECT_LT(min5, 26);
  EXPECT_GT(max5, 53);
}

TEST_F(ReelsTest, TravelsAndDecisionTablesAreUniformByChiSquareAtNinetyNinePercent) {
  // A fixed seed makes the result repeatable; with fresh draws, a fair generator would still
  // exceed a 99 percent limit about once in a hundred runs.
  Random::seed(20240601);
  std::vector<int> travels(8, 0);
  for (int i = 0; i < 80000; ++i) {
    BaseReels::SetSpin(B::RL1);
    // Travels of 6 to 13 become bins 0 to 7.
    ++travels[static_cast<size_t>(reel(0).Dist - 2 - 4)];
    BaseReels::ClearSpinDists();
  }
  EXPECT_LT(chi_square(travels, std::vector<double>(8, 1.0 / 8)), 18.475);  // 7 degrees

  std::vector<int> seeds(13, 0);
  std::vector<double> p;
  // The table's weights are in thousandths, so they are divided by 1000 to give probabilities.
  for (size_t i = 0; i < 13; ++i) p.push_back(BaseGame::goldencherry_seedtbl[i].percent / 1000.0);
  for (int i = 0; i < 100000; ++i) {
    const int32_t v = Control::tabledec(BaseGame::goldencherry_seedtbl);
    ASSERT_GE(v, 6);
    ASSERT_LE(v, 18);
    ++seeds[static_cast<size_t>(v - 6)];
  }
  EXPECT_LT(chi_square(seeds, p), 26.217);  // 12 degrees
}

TEST_F(ReelsTest, ThePredictionIsTheWindowTheReelsStopOn) {
  start_reels();
  for (int spin = 0; spin < 20; ++spin) {
    BaseReels::SetSpin(B::RL123456);
    // Copied before the spin, so the later comparison uses the prediction as it stood when the
    // distances were drawn.
    std::array<std::array<int32_t, 3>, 6> predicted{};
    for (int r = 0; r < 6; ++r) {
      // Visible rows 0 to 2 are entries 1 to 3 of PredTop, which makes entry 2 the middle row.
      for (int row = 0; row < 3; ++row) predicted[r][row] = reel(r).PredTop[row + 1];
    }
    spin_to_stop();
    for (int r = 0; r < 6; ++r) {
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(BaseReels::GetSymbol(r, row), predicted[r][row])
            << "reel " << r << " row " << row;
      }
      // The slots show what GetSymbol says, slot 0 the symbol entering above.
      const int32_t top = BaseReels::GetSymbol(r, 0);
      EXPECT_EQ(reel(r).WindowImages[1]->sprite_name,
                BaseReels::SymbolIndexes[static_cast<size_t>(B::image_of(top))]);
    }
  }
}

TEST_F(ReelsTest, ATravelOfOneStopsFourteenFramesLaterOnAWholeSymbol) {
  start_reels();
  const int before = reel(0).CurPos;
  reel(0).Dist = 1;
  BaseReels::StartSpin();
  EXPECT_EQ(reel(0).RunSteps, 2);
  EXPECT_EQ(reel(0).EndStepSize, 25);
  EXPECT_EQ(reel(0).State, BaseReels::REEL_SPINNING);
  step(13);
  EXPECT_NE(BaseReels::inmotion(B::RL1), 0);
  EXPECT_EQ(reel(0).State, BaseReels::REEL_BOUNCE);
  step();
  EXPECT_EQ(BaseReels::inmotion(B::RL123456), 0);
  // One symbol is 165 units and the strip is 6600, or 40 symbols; the modulo covers a start on the
  // last symbol.
  EXPECT_EQ(reel(0).CurPos, (before + 165) % 6600);
  // The default of -1 makes the check fail if the stop did not save its position.
  EXPECT_EQ(SettingsStore::get().get_int("Curpos0", -1), reel(0).CurPos);
}

// A long spin shows the blur strips while the reel runs at full speed and its sharp symbols for
// the last steps and the stop; a step of one symbol (a placement) never blurs.
TEST_F(ReelsTest, ASpinningReelShowsItsBlurStripsAndStopsSharp) {
  build_window();
  reels = &World::create("Reels").add_component<BaseReels>();
  for (int k = 0; k < 16; ++k) {
    // The differing prefixes let the test tell from a sprite's name which set of images a slot
    // shows.
    reels->SymbolImagesHL[k] = "Sym" + std::to_string(k);
    reels->SymbolImagesBlur[k] = "Blur" + std::to_string(k);
  }
  World::flush();
  step();
  auto shows_blur = [](int r) { return reel(r).WindowImages[1]->sprite_name.starts_with("Blur"); };
  reel(0).Dist = 8;
  BaseReels::StartSpin();
  const int32_t run = reel(0).RunSteps;
  int blurred = 0, sharp_while_running = 0;
  while (BaseReels::inmotion(B::RL1) != 0) {
    step();
    if (shows_blur(0)) {
      ++blurred;
    } else if (reel(0).State == BaseReels::REEL_SPINNING) {
      ++sharp_while_running;
    }
  }
  // Of the run's full-speed frames the last kSharpRunSteps + 1 are sharp (the very last one
  // leaves the running state as it lands on the final step).
  EXPECT_GT(blurred, 0);
  EXPECT_EQ(blurred + BaseReels::kSharpRunSteps + 1, run);
  EXPECT_EQ(sharp_while_running, BaseReels::kSharpRunSteps);
  EXPECT_FALSE(shows_blur(0));

  reel(0).Dist = 1;
  BaseReels::StartSpin();
  // Twenty frames outlast the fourteen that a travel of one takes, so the bounce and the rest
  // after it are covered too.
  for (int frame = 0; frame < 20; ++frame) {
    step();
    EXPECT_FALSE(shows_blur(0)) << "frame " << frame;
  }
}

TEST_F(ReelsTest, SavedPositionsAreRestoredOnAWholeSymbol) {
  SettingsStore::get().set_int("Curpos0", 6599);
  SettingsStore::get().set_int("Curpos5", 100);
  start_reels();
  // 6599 falls back to 39 * 165 = 6435, the start of the symbol it lies in.
  EXPECT_EQ(reel(0).CurPos, 6435);
  EXPECT_EQ(reel(0).SymPos, 1);
  // The sixth reel has its own symbol size: rounding 100 down by 165 would give 0, not 98.
  EXPECT_EQ(reel(5).CurPos, 98);
}

TEST_F(ReelsTest, HeldReelsKeepTheirSymbols) {
  start_reels();
  std::array<int32_t, 3> held{};
  for (int row = 0; row < 3; ++row) held[row] = BaseReels::GetSymbol(1, row);
  // Leaving RL2 out of the mask holds the reel at index 1, which must get no distance and so stay
  // still while the others run.
  BaseReels::SetSpin(B::RL12345 & ~B::RL2);
  EXPECT_EQ(reel(1).Dist, 0);
  spin_to_stop();
  for (int row = 0; row < 3; ++row) EXPECT_EQ(BaseReels::GetSymbol(1, row), held[row]);
}

TEST_F(ReelsTest, FastAutoPlayStandsTheReelsOnTheirStopsAtOnce) {
  start_reels();
  DeveloperSwitches::InFastAuto = true;
  BaseReels::SetSpin(B::RL123456);
  std::array<int32_t, 6> middle{};
  for (int r = 0; r < 6; ++r) middle[r] = reel(r).PredTop[2];
  BaseReels::StartSpin();
  // No frame is stepped after StartSpin, so the reels must already stand on their predicted stops
  // when it returns.
  EXPECT_EQ(BaseReels::inmotion(B::RL123456), 0);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(reel(r).State, BaseReels::REEL_STOPPED);
    EXPECT_EQ(BaseReels::GetSymbol(r, 1), middle[r]) << r;
  }
}

TEST_F(ReelsTest, TheFirstReelStoppingWithoutATopGameEndsTheSuspense) {
  start_reels();
  Random::set_override([](int32_t lo, int32_t) { return lo; });  // travels 6, 10, 14, 18, 22
  // The stop number falls as a reel travels: 16 - 6 = 10 here, and 10 - 10 = 0 for the second
  // reel.
  place(0, 16);                                                  // stops on 10: a top game in view
  place(1, 10);                                                  // stops on 0: none
  step();
  BaseReels::SetSpin(B::RL12345);
  BaseReels::StartSpin();
  EXPECT_TRUE(BaseReels::Suspense);
  step(15);  // reel 1 has stopped on its top game
  EXPECT_EQ(reel(0).State, BaseReels::REEL_BOUNCE);
  EXPECT_TRUE(BaseReels::Suspense);
  step(9);  // reel 2 has stopped without one
  // Suspense ends as the second reel starts its bounce, before it has fully come to rest.
  EXPECT_EQ(reel(1).State, BaseReels::REEL_BOUNCE);
  EXPECT_FALSE(BaseReels::Suspense);
}

TEST_F(ReelsTest, TestPlacementStepsOneReelAndMakesTheNextSpinAWholeTurn) {
  start_reels();
  reels->InFrig = true;
  const int32_t below = BaseReels::GetSymbol(2, 1);
  reels->FrigReels("2Bot", 2);  // one symbol forward: the middle moves down a row
  spin_to_stop();
  EXPECT_EQ(BaseReels::GetSymbol(2, 2), below);
  EXPECT_TRUE(reels->spin50);
  std::array<int32_t, 5> middle{};
  for (int r = 0; r < 5; ++r) middle[r] = BaseReels::GetSymbol(r, 1);
  BaseReels::SetSpin(B::RL12345);
  // Forty symbols is one full turn of the strip, replacing the random distances, so each reel must
  // come back to the symbols it left.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(reel(r).Dist, 40);
  spin_to_stop();
  for (int r = 0; r < 5; ++r) EXPECT_EQ(BaseReels::GetSymbol(r, 1), middle[r]);
  // The whole-turn mode lasts until GSTART clears it, after which spins draw their distances
  // again.
  BaseReels::GSTART();
  EXPECT_FALSE(reels->spin50);
}

}  // namespace
}  // namespace bv::game

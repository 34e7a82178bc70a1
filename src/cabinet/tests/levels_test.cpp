/*
 * Checks the levels reached by points: how points are added and saved, which level and unlock bits
 * they give, and how the display follows. Levels keeps its state in statics, and its start reads
 * the stored points and switches the feature off. Tests that need levelling therefore start the
 * object first and set LevelingEnabled afterwards. CalcUnlocked then derives the level, targets
 * and unlock bits from CurrentPoints, and Progress and the display follow from those.
 */
#include "src/cabinet/levels.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "src/cabinet/tests/cabinet_fixture.h"

namespace bv::game {
namespace {

// Levels re-keys the store with the game's own secret when it starts.
class LevelsTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    // Done before anything is stored, so that the points a test writes are under the same key
    // Levels will read them with.
    First::SetKey();
  }
  static int32_t saved_points() {
    First::SetKey();  // reloads from disc
    return persist::SecuredPlayerPrefs::GetInt("CurrentPoints", 0);
  }
  // The level object as the scene has it, started: the flag is cleared at start.
  void start_levels(int32_t stored_points) {
    // Stored before the component exists, since its start is what reads the points.
    store("CurrentPoints", stored_points);
    World::create("Levels").add_component<Levels>();
    step();
  }
};

TEST_F(LevelsTest, DormantAsShippedNoPointsNoUnlocks) {
  Levels::LevelingEnabled = true;  // start() switches it off whatever it was
  // 60000 would be enough for level 5, so the zero unlocks below come from the flag and not from a
  // lack of points.
  start_levels(60000);
  EXPECT_FALSE(Levels::LevelingEnabled);
  EXPECT_EQ(Levels::CurrentPoints, 60000);
  Levels::PointsAdj(500);
  EXPECT_EQ(saved_points(), 60000);
  EXPECT_FALSE(Levels::CalcUnlocked());
  EXPECT_EQ(Levels::GetUnlocked(), 0) << "no holds are ever offered";
}

TEST_F(LevelsTest, TheLevelTableWithTheFlagSet) {
  struct Case {
    int32_t points, level, unlocked, last, target;
    float bar;
  };
  // Each level reached adds one low bit, so level 2 gives 0x3. The bar is the share of the way
  // between two targets: 950 is 50 past 900, with 2100 from there to 3000. At the top both targets
  // are 150000, and the bar is 1 instead of a division by zero.
  const std::vector<Case> cases = {
      {0, 0, 0x0, 0, 300, 0},
      {299, 0, 0x0, 0, 300, 299 / 300.f},
      {300, 1, 0x1, 300, 900, 0},
      {950, 2, 0x3, 900, 3000, 50 / 2100.f},
      {50500, 5, 0x1F, 50000, 51000, 0.5f},
      {150000, 10, 0x3FF, 150000, 150000, 1},
      {200000, 10, 0x3FF, 150000, 150000, 1},
  };
  start_levels(0);
  Levels::LevelingEnabled = true;
  for (const Case& c : cases) {
    // Set directly, so the row tests the calculation alone, without PointsAdj and its save.
    Levels::CurrentPoints = c.points;
    Levels::CalcUnlocked();
    EXPECT_EQ(Levels::CurrentLevel, c.level) << c.points;
    EXPECT_EQ(Levels::CurrentUnlocked, c.unlocked) << c.points;
    EXPECT_EQ(Levels::LastTarget, c.last) << c.points;
    EXPECT_EQ(Levels::CurrentTarget, c.target) << c.points;
    EXPECT_NEAR(Levels::Progress(), c.bar, 1e-4) << c.points;
  }
}

TEST_F(LevelsTest, PointsAddUpAndUnlockingIsReportedOnce) {
  start_levels(250);
  Levels::LevelingEnabled = true;
  EXPECT_FALSE(Levels::CalcUnlocked());
  // Zero and negative adjustments change nothing; only the 100 counts, and 350 passes the first
  // target of 300.
  Levels::PointsAdj(0);
  Levels::PointsAdj(-40);
  EXPECT_EQ(Levels::CurrentPoints, 250);
  Levels::PointsAdj(100);
  EXPECT_EQ(saved_points(), 350) << "points are saved at once";
  EXPECT_TRUE(Levels::CalcUnlocked());
  // The table is indexed by the level just reached, so the award for level 1 is in entry 1.
  EXPECT_EQ(Levels::LevelData[Levels::CurrentLevel].AwardedText, std::string("Reel 1 Nudge"));
  EXPECT_FALSE(Levels::CalcUnlocked()) << "nothing new the second time";
}

TEST_F(LevelsTest, TheDisplayShowsTheLevelAndTheWayToTheNext) {
  start_levels(50500);
  Levels::LevelingEnabled = true;
  auto& display = World::create("LevelBar");
  auto& text = World::create("Number", &display).add_component<Label>();
  auto& bar = World::create("Bar", &display).add_component<Slider>();
  // Label and slider are already children of the display when it is handed over, and the call
  // fills them in at once. Later CalcUnlocked calls refresh the same display without handing it
  // over again.
  Levels::SetProgressBarGUI(&display);
  EXPECT_EQ(text.text, "5");
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
  Levels::CurrentPoints = 1000000;
  Levels::CalcUnlocked();
  EXPECT_EQ(text.text, "10");
  EXPECT_FLOAT_EQ(bar.value(), 1) << "every level reached: the bar is full";
}

}  // namespace
}  // namespace bv::game

/*
 * Opens and closes the level map as a player would and checks the three things that must agree at
 * each stage: what is visible, the map's own roll state, and the hold that keeps the game from
 * starting. The fixture loads the whole game scene, so the last test can press the real Start
 * button and follow the credit. Since the map moves over time, each tap is followed by enough
 * frames for the movement to finish before the end state is read.
 */
#include "src/scenes/level_map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/widgets/ui_button.h"
#include "src/basegame/base_game.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/levels.h"
#include "src/cabinet/total_bet.h"
#include "src/core/cycle_flags.h"
#include "src/core/gen.h"
#include "src/scenes/game_scene.h"
#include "src/scenes/tests/game_scene_fixture.h"

namespace bv::game {
namespace {

class LevelMapTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    Gen::Init();
    load_game_scene();
    ASSERT_NE(LevelMap::instance, nullptr);
    map = LevelMap::instance->Scroll.get();
    ASSERT_NE(map, nullptr);
  }
  // Clicks and then runs one frame, so a caller counting frames has already spent one.
  static void tap(const char* name) {
    World::find(name)->get_component<bv::UIButton>()->click();
    step();
  }
  static bool backdrop_shown() { return World::find("MapBackdrop")->active_self(); }
  static bool map_holds_the_game() {
    // Looks for the map's hold by its label among those registered. The null check comes first
    // because a string must not be built from a null pointer.
    for (const FlowHold* hold : CycleFlags::holds)
      if (hold->what() && std::string(hold->what()) == "level_map") return true;
    return false;
  }

  // Borrowed from the loaded scene and fetched anew in each SetUp; it must not be used after the
  // scene is gone.
  Map* map = nullptr;
};

TEST_F(LevelMapTest, TheButtonUnrollsTheMapWithPinsAndHoldsTheGameUntilItIsRolledUp) {
  EXPECT_FALSE(backdrop_shown());
  EXPECT_FALSE(map->planefront.get()->active_self()) << "no scroll while it is rolled away";
  tap("Button_Map");
  EXPECT_TRUE(backdrop_shown());
  EXPECT_TRUE(map_holds_the_game());
  EXPECT_TRUE(map->Moving());
  tap("Button_Map");  // ignored while it unrolls
  // Seconds turned into frames at sixty a second, with two spare because the cast drops any
  // fraction: 1.51 seconds would give 90 + 2.
  step(static_cast<int>(LevelMap::kUnrollSeconds * 60) + 2);
  EXPECT_TRUE(map->Unrolled());
  EXPECT_TRUE(LevelMap::instance->showing);

  // The dormant levels leave the player at level 0: a green pin there, a red one on level 1.
  ASSERT_EQ(map->MapMarkers.size(), 2u);
  EXPECT_EQ(map->MapMarkers[0].Type, Map::MarkerType::Green);
  EXPECT_EQ(map->MapMarkers[1].Type, Map::MarkerType::Red);
  const Vec2 next = LevelMap::StopPoint(1);
  // The stop point is flat, so its y becomes the pin's z, while the pin's own y is the height it
  // drops from.
  EXPECT_EQ(map->MapMarkers[1].Pos, (Vec3{next.x, Map::kMarkerDropHeight, next.y}));
  for (const auto& marker : map->MapMarkers) EXPECT_TRUE(marker.Object.get()->active_self());
  EXPECT_EQ(LevelMap::instance->Caption.get()->text,
            "LEVEL 0   POINTS 0   NEXT: Reel 1 Nudge AT 300");

  tap("MapBackdrop");  // a touch beside the scroll rolls it up
  EXPECT_TRUE(map->Moving());
  step(static_cast<int>(LevelMap::kRollupSeconds * 60) + 2);
  EXPECT_FALSE(backdrop_shown());
  EXPECT_FALSE(LevelMap::instance->showing);
  EXPECT_FALSE(map_holds_the_game());
  // Fully rolled up, the offset equals the number of strips.
  EXPECT_EQ(map->Delta, map->Strips);
  EXPECT_TRUE(map->MapMarkers.empty());
  EXPECT_FALSE(map->planefront.get()->active_self());
}

TEST_F(LevelMapTest, ATouchOnTheParchmentRollsItUpAndTheCaptionNamesTheNextLevel) {
  tap("Button_Map");
  step(static_cast<int>(LevelMap::kUnrollSeconds * 60) + 2);
  map->planefront.get()->get_component<bv::UIButton>()->click();
  step();
  EXPECT_TRUE(map->Moving());

  // The level is set directly and the caption asked for at once, so neither the points nor the
  // movement of the map matters. Level 4 still has a next level to name; at 10 the text changes to
  // its closing form.
  Levels::CurrentLevel = 4;
  EXPECT_EQ(LevelMap::CaptionText(), "LEVEL 4   POINTS 0   NEXT: Reel 5 Nudge AT 50000");
  Levels::CurrentLevel = 10;
  EXPECT_EQ(LevelMap::CaptionText(), "LEVEL 10   POINTS 0   EVERY LEVEL REACHED");
}

// A Start pressed while the map is out waits for it: no stake is taken until it is rolled up.
TEST_F(LevelMapTest, TheGameWaitsWhileTheMapIsOut) {
  // Waits up to 600 frames for the opening pop-up and credit to settle. The assertion after it
  // tells a timeout from success, and the credit is read only then so that it is a steady starting
  // point.
  for (int i = 0; i < 600 && (CycleFlags::PauseFlow || Gen::Flow != WAITSTART); ++i) step();
  ASSERT_EQ(Gen::Flow, WAITSTART);
  const int32_t credit = Credit::ValueGet();
  tap("Button_Map");
  step(static_cast<int>(LevelMap::kUnrollSeconds * 60) + 2);
  auto* start = World::find("Button_Start")->get_component<bv::UIButton>();
  start->press();
  step();
  start->release();
  // Half a second more, so a game that began late would be noticed too.
  step(30);
  EXPECT_EQ(Credit::ValueGet(), credit) << "no game under the map";
  EXPECT_EQ(Gen::Flow, WAITSTART);

  tap("Button_Map");
  step(static_cast<int>(LevelMap::kRollupSeconds * 60) + 2);
  start->press();
  step();
  start->release();
  // Exactly one stake is gone, although Start was pressed twice: from 100 with a bet of 20 the
  // credit must be 80, so the press made under the map must not cost a second stake.
  EXPECT_EQ(Credit::ValueGet(), credit - TotalBet::ValueGet()) << "the machine plays on";
}

}  // namespace
}  // namespace bv::game

#include "src/scenes/game_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/testing/testing.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/recording_canvas.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/widget.h"
#include "src/assets/cabinet_layout.h"
#include "src/assets/cabinet_parts_art.h"
#include "src/basegame/base_game.h"
#include "src/basegame/base_reels.h"
#include "src/basegame/cell_emitter.h"
#include "src/cabinet/bank.h"
#include "src/cabinet/buttons.h"
#include "src/cabinet/credit.h"
#include "src/cabinet/lines.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/total_bet.h"
#include "src/core/cycle_flags.h"
#include "src/core/gen.h"
#include "src/scenes/register.h"
#include "src/scenes/tests/game_scene_fixture.h"
#include "src/scenes/win_line_display.h"

namespace bv::game {
namespace {

// Every object that the game's parts look up by name.
std::vector<std::string> looked_up_names() {
  std::vector<std::string> names = {"Dash_BaseGame", "Dash_GemTakeIt", "Dash_Knockouts",
                                    "Line1G",        "Line1GPan",      "Levels"};
  for (int reel = 0; reel < 6; ++reel) {
    for (int slot = 0; slot < 4; ++slot)
      names.push_back(std::to_string(reel) + "Pos" + std::to_string(slot));
  }
  for (auto name : kButtonNames) names.push_back("Button_" + std::string(name));
  for (int n = 1; n <= 20; ++n) names.push_back("Line" + std::to_string(n));
  return names;
}

class GameSceneTest : public GameSceneFixture {
 protected:
  void expect_complete_scene() {
    for (const auto& name : looked_up_names()) EXPECT_NE(World::find(name), nullptr) << name;
    for (int reel = 0; reel < 6; ++reel) {
      for (int row = 1; row <= 3; ++row) {
        const auto* cell = World::find(std::to_string(reel) + "Pos" + std::to_string(row));
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->get_component_in_children<CellEmitter>(true), nullptr);
      }
    }
    for (int reel = 0; reel < 5; ++reel) {
      for (int row = 0; row < 3; ++row) EXPECT_TRUE(Lines::instance->AppatureBoxSprites[reel][row]);
    }
  }
};

TEST_F(GameSceneTest, BuildsEveryNamedObjectAndEveryPartFindsItsOwn) {
  testing::LogCapture log;
  load_game_scene();
  expect_complete_scene();
  EXPECT_FALSE(log.contains("Cant find"));
  EXPECT_FALSE(log.contains("Cannot have two instances"));
  for (int b = 0; b < kButtonCount; ++b) EXPECT_TRUE(Buttons::instance->ButtonSprites[b]) << b;
  EXPECT_TRUE(BaseGame::instance && BaseReels::instance && Credit::instance && Bank::instance);
  EXPECT_TRUE(BaseGame::appparticle[2][5]);
  step(60);  // the welcome pop-up holds the cycle before its first start
  EXPECT_FALSE(World::find("SubmitScoreDialog")->active_in_hierarchy())
      << "no dialog without a question sits over the pop-ups";
  // Everything drawn has its art.
  RecordingCanvas canvas;
  draw_world(canvas);
  EXPECT_GT(canvas.calls.size(), 100u);
  EXPECT_FALSE(log.contains("missing"));
}

TEST_F(GameSceneTest, ANewPlayerCanStartAGameFromThePanel) {
  load_game_scene();
  // The first-run gift reaches the credit and the GC multiplier's first seed counts up.
  for (int i = 0; i < 600 && (CycleFlags::PauseFlow || Gen::Flow != WAITSTART); ++i) step();
  ASSERT_GE(Credit::ValueGet(), TotalBet::ValueGet());
  ASSERT_EQ(Gen::Flow, WAITSTART);
  EXPECT_EQ(Buttons::LampState(Button::Start), FlashState::FLASH);
  const int32_t credit = Credit::ValueGet();
  auto* start = World::find("Button_Start")->get_component<bv::UIButton>();
  ASSERT_TRUE(start->press());
  step();
  start->release();
  EXPECT_EQ(Credit::ValueGet(), credit - TotalBet::ValueGet());
  EXPECT_NE(BaseReels::inmotion(BaseData::RL12345), 0);
}

TEST_F(GameSceneTest, ThePointerIsAHandOverLitButtonsAndHelpOpensTheHelpScene) {
  load_game_scene();
  for (int i = 0; i < 600 && (CycleFlags::PauseFlow || Gen::Flow != WAITSTART); ++i) step();
  step(400);  // the launch slide down to the lower glass
  ASSERT_TRUE(SlideGlass::AtDestination);
  ASSERT_NE(Buttons::LampState(Button::Start), FlashState::OFF);
  ASSERT_EQ(Buttons::LampState(Button::GamRed), FlashState::OFF);
  Input::set_hover(pixel_of("Button_Start"), true);
  step();
  EXPECT_EQ(Platform::get().pointer_shape(), PointerShape::Hand);
  Input::set_hover(pixel_of("Button_GamRed"), true);  // unlit (and out of sight)
  step();
  EXPECT_EQ(Platform::get().pointer_shape(), PointerShape::Arrow);

  auto* help = World::find("Button_Help")->get_component<bv::UIButton>();
  ASSERT_TRUE(help->press());
  step();
  help->release();
  step(45);  // the short wait before the scene changes
  ASSERT_EQ(World::scene_name(), "HelpScene");
  World::find("HelpBack")->get_component<bv::UIButton>()->click();
  step(30);
  EXPECT_EQ(World::scene_name(), kGameSceneName);
}

// A framed line's stroke is drawn in its badge's colour: two lines, two colours.
TEST_F(GameSceneTest, AWinLineIsDrawnInTheColourOfItsBadge) {
  load_game_scene();
  step(2);
  std::vector<Color> cores;
  for (int line : {0, 13}) {
    Lines::Highlight(line, true);
    step();
    RecordingCanvas canvas;
    draw_world(canvas);
    const Color core = WinLineDisplay::core_colour(line_colour(line + 1));
    int strokes = 0;
    for (const DrawCall& call : canvas.calls)
      strokes += call.kind == DrawCall::Kind::Rect && call.color == core ? 1 : 0;
    EXPECT_EQ(strokes, BaseData::BASEGAMEREELS_COUNT) << "line " << line + 1;
    cores.push_back(core);
    Lines::Highlight(line, false);
  }
  EXPECT_NE(cores[0], cores[1]);
}

// The map and options toggles sit at the ends of the hold row with a clear gap to the buttons
// of either row that shows there (the gamble's picks and Collect; the fifth hold).
TEST_F(GameSceneTest, TheMapAndOptionsTogglesAreClearOfTheHoldAndGambleRows) {
  load_game_scene();
  struct Span {
    float left, right;
  };
  auto span = [](const char* name) {
    const GameObject* object = World::find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return Span{0, 0};
    // The pressable box: the drawn buttons carry a glow beyond it.
    const Collider* box = object->get_component<Collider>();
    const float half = box->size.x / 2 * object->world_scale().x;
    return Span{object->world_position().x - half, object->world_position().x + half};
  };
  const float layout_unit = World::find("Button_Options")->world_scale().x;
  const Span map = span("Button_Map"), options = span("Button_Options");
  EXPECT_GE((span("Button_GamRed").left - map.right) / layout_unit, 16);
  for (const char* name : {"Button_Hold5", "Button_GamCollect"})
    EXPECT_GE((options.left - span(name).right) / layout_unit, 16) << name;
}

// The games-left plate on the red surround shows the same count as the free-games meter at the
// top of the glass: drawn over it, the two numbers ran into each other.
TEST_F(GameSceneTest, TheFreeGamesLeftPlateIsClearOfTheFreeGamesMeter) {
  load_game_scene();
  const GameObject* meter = World::find("FreeGames");
  const GameObject* plate = World::find("FreeGamesPanel");
  ASSERT_NE(meter, nullptr);
  ASSERT_NE(plate, nullptr);
  const float layout_unit = World::find("Button_Options")->world_scale().x;
  const float apart = std::abs(meter->world_position().y - plate->world_position().y) / layout_unit;
  const float meter_half = (layout::kFreeGamesTop.h + 16) / 2.0f, plate_half = 34 / 2.0f;
  EXPECT_GE(apart, meter_half + plate_half);
}

TEST_F(GameSceneTest, AFreshWorldBuildsItTwiceAndTheSceneReloadsInPlace) {
  load_game_scene();
  load_game_scene();  // leaving and coming back
  expect_complete_scene();
  EXPECT_EQ(World::find_component<Sounds>(), Sounds::instance);

  StaticState::reset_all();
  register_game_scenes();
  testing::LogCapture log;
  load_game_scene();
  expect_complete_scene();
  EXPECT_FALSE(log.contains("Cannot have two instances"));
}

}  // namespace
}  // namespace bv::game

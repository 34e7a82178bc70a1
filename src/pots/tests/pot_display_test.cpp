/*
 * Steps a PotDisplay through world frames and checks the text and line height of its labels. Each
 * test takes its display from make(), which steps the world once before a value is set.
 */
#include "src/pots/pot_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"

namespace bv::game {
namespace {

class PotDisplayTest : public testing::WorldTest {
 protected:
  PotDisplay& make() {
    auto& object = World::create("Dash_Pot0");
    auto& display = object.add_component<PotDisplay>();
    display.SpriteDisplay = &World::create("Face", &object).add_component<Label>();
    display.SpriteDisplayBot = &World::create("Shadow", &object).add_component<Label>();
    // Set before the world steps, because PotDisplay::start() records these heights as full size.
    display.SpriteDisplay->line_height = 40;
    display.SpriteDisplayBot->line_height = 40;
    World::flush();
    step();
    return display;
  }
};

TEST_F(PotDisplayTest, FlashingShowsThenBlanksEveryPointOneFiveSecondsUntilSetStill) {
  PotDisplay& display = make();
  display.SetDisplay(1234, true);
  std::vector<std::string> seen;
  // Samples fall on frames 0, 9, 18 and 27 and must alternate; at 60 frames a second, nine frames
  // last 0.15 s.
  for (int frame = 0; frame < 36; ++frame) {
    step();
    if (frame % 9 == 0) seen.push_back(display.SpriteDisplay->text);
    EXPECT_EQ(display.SpriteDisplay->text, display.SpriteDisplayBot->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1234", "", "1234", ""}));
  display.SetDisplay(1240, false);
  step(30);
  EXPECT_FALSE(display.flashing);
  EXPECT_EQ(display.SpriteDisplay->text, "1240") << "a still display stays visible";
}

TEST_F(PotDisplayTest, LongValuesAreDrawnSmallerToFitTheWindow) {
  PotDisplay& display = make();
  // Six digits are the longest value still drawn at full size. Nine digits shrink 40 to about
  // 26.7, and the short value afterwards shows that the shrinking does not add up.
  display.SetDisplay(123456, false);
  EXPECT_EQ(display.SpriteDisplay->line_height, 40);
  display.SetDisplay(100000000, false);
  EXPECT_FLOAT_EQ(display.SpriteDisplay->line_height, 40.f * 6 / 9);
  EXPECT_FLOAT_EQ(display.SpriteDisplayBot->line_height, 40.f * 6 / 9);
  display.SetDisplay(5000, false);
  EXPECT_EQ(display.SpriteDisplay->line_height, 40) << "back to full size";
}

}  // namespace
}  // namespace bv::game

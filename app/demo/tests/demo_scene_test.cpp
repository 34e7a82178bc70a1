/*
 * Runs the demo scene in the test world and checks it from outside, through console commands,
 * object lookups and the draw calls it issues. The fixture registers and loads the scene and steps
 * once before each test. Text is checked by drawing the world to a recording canvas, so a label
 * has to be really drawn to count.
 */
#include "app/demo/demo_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/console/console.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/widgets/recording_canvas.h"
#include "engine/widgets/widget.h"

namespace bv::demo {
namespace {

class DemoSceneTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    register_scene();
    // The scene has to be registered before it can be loaded by name, and the base SetUp comes
    // before both.
    World::load_scene(kSceneName);
    step();
  }
  // Draws the world afresh on each call, so the result reflects the state at that moment.
  static std::vector<std::string> texts() {
    RecordingCanvas canvas;
    draw_world(canvas);
    std::vector<std::string> out;
    for (const auto& call : canvas.calls) {
      if (call.kind == DrawCall::Kind::Text) out.push_back(call.text);
    }
    return out;
  }
  static bool shows(const std::string& text) {
    const auto t = texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

TEST_F(DemoSceneTest, TheButtonCountsTapsFromTheConsole) {
  EXPECT_TRUE(shows("Presses: 0"));
  std::ostringstream out;
  Console console(out);
  for (int i = 0; i < 3; ++i) console.run_line("tap Button_Count");
  EXPECT_EQ(console.error_count(), 0);
  // The counter and the drawn label are checked separately, since count() updates the label only
  // while its reference is alive.
  EXPECT_EQ(World::find_component<PressCounter>()->presses, 3);
  EXPECT_TRUE(shows("Presses: 3"));
}

TEST_F(DemoSceneTest, TweensAndTheClockMoveWithGameTime) {
  step();  // the clock's routine starts with the scene's components
  const float angle = World::find("CoinSpin")->transform.local_euler.z;
  const float height = World::find("CoinBob")->transform.local_position.y;
  EXPECT_TRUE(shows("time 0.0 s"));
  step(20);
  EXPECT_NE(World::find("CoinSpin")->transform.local_euler.z, angle);
  EXPECT_NE(World::find("CoinBob")->transform.local_position.y, height);
  EXPECT_TRUE(shows("time 0.3 s"));
}

TEST_F(DemoSceneTest, EverySpriteFindsItsArt) {
  RecordingCanvas canvas;
  draw_world(canvas);
  int sprites = 0;
  for (const auto& call : canvas.calls) {
    EXPECT_NE(call.kind, DrawCall::Kind::Rect) << "a missing sprite draws a magenta box";
    // The comparison adds 1 for a sprite call and 0 for another kind.
    sprites += call.kind == DrawCall::Kind::Sprite;
  }
  EXPECT_EQ(sprites, 5);  // backdrop, three coins, button face
}

}  // namespace
}  // namespace bv::demo

/*
 * Checks how the UI root scales its object to the screen and passes named messages to the objects
 * below it. Each test builds roots in a fresh world, then steps a frame or flushes the world so
 * that they wake before anything is read. Screen size and the list of live roots are reached
 * through static calls, so each test sets the sizes it depends on and the fixture resets the root
 * class afterwards.
 */
#include "src/scenes/my_ui_root.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/log/log.h"
#include "engine/testing/testing.h"
#include "engine/widgets/screen.h"

namespace bv::game {
namespace {

// Records the messages its object receives.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  bool receive(std::string_view name, const MessageArg&) override {
    heard.emplace_back(name);
    return true;
  }
};

class MyUIRootTest : public testing::WorldTest {
 protected:
  void TearDown() override {
    MyUIRoot::reset();
    WorldTest::TearDown();
  }
};

TEST_F(MyUIRootTest, ScalesTheLayoutToFillTheScreen) {
  struct Case {
    int w, h;
    Vec3 scale;
  };
  // For 1920x1080 the height gives 2/768 = 0.0026042, and x is that times (1920/1080)/(4/3) =
  // 1.3333, which is 0.0034722. Depth is 2 over the pixel height.
  const Case cases[] = {
      {1024, 768, {2.f / 768, 2.f / 768, 2.f / 768}},
      {2048, 1536, {2.f / 768, 2.f / 768, 2.f / 1536}},   // only depth changes
      {1920, 1080, {0.0034722f, 2.f / 768, 2.f / 1080}},  // stretched sideways by a third
  };
  auto& root = World::create("UIRoot");
  root.add_component<MyUIRoot>();
  for (const Case& c : cases) {
    Screen::set_size(c.w, c.h);
    step();
    const Vec3 s = root.transform.local_scale;
    EXPECT_NEAR(s.x, c.scale.x, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(s.y, c.scale.y, 1e-7) << c.w << "x" << c.h;
    EXPECT_NEAR(s.z, c.scale.z, 1e-7) << c.w << "x" << c.h;
  }
}

TEST_F(MyUIRootTest, FitsWhenItWakes) {
  Screen::set_size(1920, 1080);
  auto& root = World::create("UIRoot");
  root.add_component<MyUIRoot>();
  World::flush();  // wakes it, before any frame
  EXPECT_NEAR(root.transform.local_scale.y, 2.f / 768, 1e-7);
}

TEST_F(MyUIRootTest, HeightRules) {
  auto& root = World::create("UIRoot").add_component<MyUIRoot>();
  step();
  EXPECT_EQ(root.manualHeight, 768) << "set when the root starts";
  struct Case {
    int h, active;
    float adjustment;
  };
  // A height of 200 is raised to 320, giving 320/200 = 1.6, and 1536 is lowered to 1080.
  for (const Case& c : {Case{768, 768, 1}, Case{200, 320, 1.6f}, Case{1536, 1080, 1080.f / 1536}}) {
    Screen::set_size(1024, c.h);
    EXPECT_EQ(root.activeHeight(), c.active) << c.h;
    EXPECT_FLOAT_EQ(root.pixelSizeAdjustment(), c.adjustment) << c.h;
  }
  // The screen is still 1536 high from the last case, so 768 here shows that the height no longer
  // counts.
  root.automatic = false;
  EXPECT_EQ(root.activeHeight(), 768);
  EXPECT_FLOAT_EQ(root.pixelSizeAdjustment(), 768.f / 1536);
}

TEST_F(MyUIRootTest, BroadcastReachesEveryLiveRootAndRefusesANullParameter) {
  auto& a = World::create("UIRootA");
  a.add_component<MyUIRoot>();
  // One listener sits below its root and the other on the root's own object, so both places must
  // hear.
  auto& child = World::create("Child", &a);
  auto& heard_a = child.add_component<Listener>();
  auto& b = World::create("UIRootB");
  b.add_component<MyUIRoot>();
  auto& heard_b = b.add_component<Listener>();
  World::flush();
  EXPECT_EQ(MyUIRoot::list().size(), 2u);

  MyUIRoot::Broadcast("OnLocalize");
  MyUIRoot::Broadcast("OnValue", 3);
  testing::LogCapture log;
  MyUIRoot::Broadcast("OnNothing", MessageArg{});
  MyUIRoot::Broadcast("OnNoObject", static_cast<GameObject*>(nullptr));
  EXPECT_EQ(heard_a.heard, (std::vector<std::string>{"OnLocalize", "OnValue"}));
  EXPECT_EQ(heard_b.heard, heard_a.heard);
  EXPECT_TRUE(log.contains("a null parameter cannot be sent"));

  World::destroy(&b);
  step();
  EXPECT_EQ(MyUIRoot::list().size(), 1u);
}

}  // namespace
}  // namespace bv::game

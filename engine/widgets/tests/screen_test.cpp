/*
 * Checks the mapping between pixels, world units and layout units, and an anchor that relies on
 * it. The view is 2 world units high and as wide as the aspect ratio demands, with pixel (0, 0) at
 * the bottom left. Size and camera are static state, so a test that changes them sees the change
 * in each later call until StaticState::reset_all().
 */
#include "engine/widgets/screen.h"

#include <gtest/gtest.h>

#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/anchor.h"

namespace bv {
namespace {

using ScreenTest = testing::WorldTest;

void expect_near(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
}

// Each case is checked in both directions, so the two functions must be inverses. At 1920 x 1080
// the right edge lies at 16/9, half of the view's width of 2 x 16/9.
TEST_F(ScreenTest, PixelsMapToTheInterfaceCamera) {
  struct Case {
    int w, h;
    Vec2 pixel, world;
  };
  const Case cases[] = {
      {1024, 768, {512, 384}, {0, 0}},         {1024, 768, {0, 0}, {-4.0f / 3, -1}},
      {1024, 768, {1024, 768}, {4.0f / 3, 1}}, {1920, 1080, {1920, 540}, {16.0f / 9, 0}},
      {1920, 1080, {960, 0}, {0, -1}},
  };
  for (const auto& c : cases) {
    Screen::set_size(c.w, c.h);
    expect_near(Screen::pixel_to_world(c.pixel), c.world);
    expect_near(Screen::world_to_pixel(c.world), c.pixel);
  }
  Screen::set_size(1024, 768);
  Screen::set_camera({0, 2});  // one view up: the upper glass
  expect_near(Screen::pixel_to_world({512, 384}), {0, 2});
  // The bottom edge is one unit below the camera: 2 - 1 = 1.
  expect_near(Screen::pixel_to_world({0, 0}), {-4.0f / 3, 1});
  expect_near(Screen::world_to_pixel({0, 3}), {512, 768});
  StaticState::reset_all();
  expect_near(Screen::camera(), {0, 0});

  Screen::set_size(0, -5);
  EXPECT_EQ(Screen::height(), 1) << "no zero-sized screen";
}

// The 1024 x 768 layout is stretched to fill the view on each axis separately. At 1920 x 1080, x
// is (16/9 x 2) / 1024 while y stays 2 / 768; z follows the pixel height instead.
TEST_F(ScreenTest, LayoutRootScaleFillsTheScreen) {
  struct Case {
    int w, h;
    Vec3 scale;
  };
  const Case cases[] = {
      {1024, 768, {2.0f / 768, 2.0f / 768, 2.0f / 768}},
      {2048, 1536, {2.0f / 768, 2.0f / 768, 2.0f / 1536}},
      {1920, 1080, {1920.0f / 1024 * 2 / 1080, 2.0f / 768, 2.0f / 1080}},
  };
  for (const auto& c : cases) {
    Screen::set_size(c.w, c.h);
    const Vec3 s = Screen::layout_root_scale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-7) << c.w;
    EXPECT_NEAR(s.y, c.scale.y, 1e-7) << c.w;
    EXPECT_NEAR(s.z, c.scale.z, 1e-7) << c.w;
  }
}

TEST_F(ScreenTest, ResetRestoresTheHeadlessSize) {
  Screen::set_size(800, 600);
  StaticState::reset_all();
  EXPECT_EQ(Screen::width(), 1024);
  EXPECT_EQ(Screen::height(), 768);
}

TEST_F(ScreenTest, AnchorKeepsItsObjectAtTheScreenSide) {
  Screen::set_size(1920, 1080);
  auto& root = World::create("UIRoot");
  root.transform.local_scale = Screen::layout_root_scale();
  auto& panel = World::create("Glass", &root);
  panel.transform.local_position.z = 5;
  auto& a = panel.add_component<Anchor>();
  a.side = Anchor::Side::TopRight;
  a.pixel_offset = {-96, -54};
  World::flush();
  step();
  // Offsets are in screen pixels and must be converted to layout units: 96 x 1024 / 1920 = 51.2,
  // which puts x at 460.8.
  EXPECT_NEAR(panel.transform.local_position.x, 512 - 96 * 1024.0 / 1920, 1e-2);
  EXPECT_NEAR(panel.transform.local_position.y, 384 - 54 * 768.0 / 1080, 1e-2);
  EXPECT_FLOAT_EQ(panel.transform.local_position.z, 5);

  a.side = Anchor::Side::Center;
  a.pixel_offset = {};
  a.relative_offset = {0, -1};  // one whole screen down, as the sliding glass does
  step();
  EXPECT_NEAR(panel.transform.local_position.x, 0, 1e-3);
  EXPECT_NEAR(panel.transform.local_position.y, -768, 1e-2);
  // The root scale turns -768 layout units into -768 x 2 / 768 = -2 world units, one full view
  // height.
  expect_near(Vec2{panel.world_position().x, panel.world_position().y}, {0, -2});
}

}  // namespace
}  // namespace bv

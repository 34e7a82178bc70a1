/*
 * Checks the sliding view between a lower and a top glass, and its sideways counterpart, from
 * launch, from requests in code and from swipes. Position 0 is the lower glass and -1 the top one,
 * and the camera rises by one view height as the position goes from 0 to -1. A swipe sets the
 * target, stores the view chosen and plays a slide sound; later frames then move the position to
 * the target. Target, speed and the disable switch are static, so a test sets the ones it depends
 * on.
 */
#include "src/cabinet/slide_glass.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/settings/settings_store.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/ui_button.h"
#include "src/cabinet/slide_glass_x.h"
#include "src/cabinet/tests/sound_fixture.h"

namespace bv::game {
namespace {

// The glass on its anchor and the two slide sounds.
class SlideGlassTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    root = &World::create("UIRoot");
    root->transform.local_scale = Screen::layout_root_scale();
  }
  // Stores DefaultView before the component exists, because the glass takes its starting side from
  // it and then sets it back to 0. The closing step lets the glass start with its anchor and
  // sounds in place.
  SlideGlass& make_glass(int default_view, bool touch = true) {
    SettingsStore::get().set_int("DefaultView", default_view);
    auto& object = World::create("SlideGlass", root);
    auto& glass = object.add_component<SlideGlass>();
    glass.Anchor = &object.add_component<Anchor>();
    glass.SFX_slideup = up;
    glass.SFX_slidedown = down;
    glass.DisableTouchSlide = !touch;
    step();
    return glass;
  }
  // A pointer pressed at `from`, held at `to` and released there (pixels, bottom left).
  static void swipe(Vec2 from, Vec2 to) {
    // The press, the move and the release each get a frame, so the glass sees a held pointer that
    // moves before it is let go.
    Input::pointer_down(0, from);
    step();
    Input::pointer_down(0, to);
    step();
    Input::pointer_up(0);
    step();
  }
  static float camera_y() { return Screen::camera().y; }
  // Compares the clip last put on the source, whether or not it is still sounding, so clear
  // sfx->clip before an action whose sound matters.
  bool played(const ClipRef& c) const { return sfx->clip == c; }

  const ClipRef up = clip("slide up");
  const ClipRef down = clip("slide down");
  GameObject* root = nullptr;
};

TEST_F(SlideGlassTest, LaunchShowsTheTopGlassForASecondThenSlidesDownInFourSeconds) {
  make_glass(1);
  EXPECT_EQ(SettingsStore::get().get_int("DefaultView", -1), 0) << "the request is used up";
  EXPECT_FLOAT_EQ(SlideGlass::Position(), -1);
  EXPECT_FLOAT_EQ(camera_y(), Screen::kViewHeight) << "the camera looks one view up";
  step(58);  // just under a second
  EXPECT_FLOAT_EQ(SlideGlass::Position(), -1);
  step(2);
  EXPECT_FALSE(SlideGlass::AtDestination);
  EXPECT_FLOAT_EQ(SlideGlass::speed, 0.25f);
  // At a speed of 0.25 per second, 120 frames cover 0.5, half of the way from -1 to 0. The camera
  // is then at 1, half of its view height.
  step(120);  // two seconds down: half way
  EXPECT_NEAR(SlideGlass::Position(), -0.5, 0.01);
  EXPECT_NEAR(camera_y(), 1, 0.02);
  EXPECT_FALSE(SlideGlass::AtDestination);
  step(121);
  EXPECT_FLOAT_EQ(SlideGlass::Position(), 0);
  EXPECT_TRUE(SlideGlass::AtDestination);
  EXPECT_FLOAT_EQ(camera_y(), 0);
}

TEST_F(SlideGlassTest, ComingBackToTheSceneStartsOnTheLowerGlass) {
  // The static target outlives the scene that set it, so starting a glass has to override it, or
  // the view would drift up to the top.
  SlideGlass::targety = -1;  // left over from a top game
  make_glass(0);
  step(10);
  EXPECT_FLOAT_EQ(SlideGlass::Position(), 0);
  EXPECT_TRUE(SlideGlass::AtDestination);
  EXPECT_FLOAT_EQ(camera_y(), 0);
}

TEST_F(SlideGlassTest, DisabledSlideIgnoresRequestsAndFreezesTheView) {
  make_glass(0);
  SlideGlass::DisableSlide = true;
  SlideGlass::SlideToTop();
  // A request made while disabled is dropped and not remembered: the target stays 0 even after
  // sliding is enabled again.
  EXPECT_TRUE(SlideGlass::AtDestination);
  EXPECT_FLOAT_EQ(SlideGlass::targety, 0);
  SlideGlass::DisableSlide = false;
  // This request is accepted before the switch goes on, so the target is already -1 and just the
  // movement is held. Enabling again lets it finish within 61 frames, much faster than the
  // four-second launch slide.
  SlideGlass::SlideToTop();
  SlideGlass::DisableSlide = true;
  step(30);
  EXPECT_FLOAT_EQ(SlideGlass::Position(), 0) << "frozen while disabled";
  SlideGlass::DisableSlide = false;
  step(61);
  EXPECT_FLOAT_EQ(SlideGlass::Position(), -1);
  EXPECT_TRUE(SlideGlass::AtDestination);
  EXPECT_FLOAT_EQ(camera_y(), Screen::kViewHeight);
}

TEST_F(SlideGlassTest, SwipesMoveTheViewAndChooseTheStoredView) {
  struct Case {
    const char* what;
    float start;  // slide position before the swipe
    Vec2 from, to;
    float target;
    int stored_view;
    const ClipRef* sound;
  };
  // Pixels count from the bottom, so going from y 600 to 300 is a swipe down, which brings in the
  // top glass: target -1, view 1. A stored view of -1 means that the swipe must leave the setting
  // alone.
  const Case cases[] = {
      {"down from the lower glass", 0, {500, 600}, {500, 300}, -1, 1, &up},
      {"up from the top glass", -1, {500, 300}, {500, 600}, 0, 0, &down},
      {"up while already down", 0, {500, 300}, {500, 600}, 0, -1, nullptr},
      {"down while already up", -1, {500, 600}, {500, 300}, -1, -1, nullptr},
      {"starting in the bottom strip", 0, {500, 99}, {500, 20}, 0, -1, nullptr},
      {"from the bottom strip upwards", -1, {500, 60}, {500, 600}, -1, -1, nullptr},
      {"a tap that shakes", 0, {500, 400}, {500, 396}, 0, -1, nullptr},
  };
  for (const Case& c : cases) {
    make_glass(0);
    c.start == 0 ? SlideGlass::GoToBot() : SlideGlass::GoToTop();
    // Target and position are made equal so that no slide is under way when the swipe begins.
    SlideGlass::targety = c.start;
    step();
    // -1 marks the setting as untouched. The check below reads with a default of -2, so a missing
    // value is not mistaken for an untouched one.
    SettingsStore::get().set_int("DefaultView", -1);
    sfx->clip = nullptr;
    swipe(c.from, c.to);
    EXPECT_FLOAT_EQ(SlideGlass::targety, c.target) << c.what;
    EXPECT_EQ(SettingsStore::get().get_int("DefaultView", -2), c.stored_view) << c.what;
    if (c.sound) {
      EXPECT_TRUE(played(*c.sound)) << c.what;
    } else {
      EXPECT_EQ(sfx->clip, nullptr) << c.what;
    }
    // The old glass must be gone before the next pass creates another, or both would react to the
    // same swipe.
    World::destroy(World::find("SlideGlass"));
    step();
  }
}

TEST_F(SlideGlassTest, TheViewFollowsTheFingerWhileHeld) {
  make_glass(0);
  Input::pointer_down(0, {500, 700});
  step();
  Input::pointer_down(0, {500, 700 - 192});  // a quarter of the screen down
  step();
  // 192 of 768 pixels is a quarter of the screen, so the position is -0.25 and the camera stands
  // at 0.25 × 2 = 0.5.
  EXPECT_NEAR(SlideGlass::Position(), -0.25, 1e-4);
  EXPECT_NEAR(camera_y(), 0.5, 1e-4);
  Input::pointer_down(0, {500, 50});  // in the bottom strip: ignored
  step();
  EXPECT_NEAR(SlideGlass::Position(), -0.25, 1e-4);
  Input::pointer_up(0);
  step();
  step(60);
  EXPECT_FLOAT_EQ(SlideGlass::Position(), -1) << "let go going down: on to the top glass";
}

TEST_F(SlideGlassTest, PressesOnControlsAndDisabledTouchAreNotSwipes) {
  auto& knob = World::create("Knob", root);
  knob.add_component<Collider>().size = {200, 200};
  knob.add_component<bv::UIButton>();
  make_glass(0);
  // The press lands at the centre of a 1024 × 768 screen, where the knob is, so it belongs to the
  // control for the whole drag, even after the pointer has left it.
  swipe({512, 384}, {512, 100});  // a drag that starts on the knob
  EXPECT_FLOAT_EQ(SlideGlass::targety, 0);
  World::destroy(World::find("SlideGlass"));
  step();
  make_glass(0, false);
  // Starts well away from the knob, which is still in the scene, so the disabled touch is what
  // stops this swipe.
  swipe({100, 600}, {100, 200});
  EXPECT_FLOAT_EQ(SlideGlass::targety, 0);
  EXPECT_FLOAT_EQ(SlideGlass::Position(), 0);
}

TEST_F(SlideGlassTest, LeavingTheScenePutsTheCameraBack) {
  // Destroyed during the opening second on the top glass, while the camera is still raised.
  make_glass(1);
  EXPECT_FLOAT_EQ(camera_y(), Screen::kViewHeight);
  World::destroy(World::find("SlideGlass"));
  step();
  EXPECT_FLOAT_EQ(camera_y(), 0);
}

TEST_F(SlideGlassTest, SidewaysPanelHoldsThenSlidesInAndFollowsSwipes) {
  auto& object = World::create("Panel", root);
  auto& anchor = object.add_component<Anchor>();
  anchor.relative_offset.x = -1;
  auto& panel = object.add_component<SlideGlassX>();
  panel.Anchor = &anchor;
  panel.SFX_slideup = up;
  step(59);
  EXPECT_FLOAT_EQ(panel.Position(), -1);
  // Two frames complete the one-second hold, and 245 cover the four seconds, or 240 frames, of the
  // slide with a small margin.
  step(2 + 245);
  EXPECT_FLOAT_EQ(panel.Position(), 0);
  EXPECT_FLOAT_EQ(camera_y(), 0) << "no camera";
  swipe({800, 50}, {200, 50});  // pressed in the bottom strip: ignored
  EXPECT_FLOAT_EQ(SlideGlassX::targetx, 0);
  swipe({800, 400}, {200, 400});
  EXPECT_FLOAT_EQ(SlideGlassX::targetx, -1);
  EXPECT_TRUE(played(up));
  SlideGlassX::DisableSlide = true;
  // The target keeps the -1 set by the swipe, because a request made while disabled is dropped
  // here too.
  SlideGlassX::SlideToBot();
  EXPECT_FLOAT_EQ(SlideGlassX::targetx, -1);
}

}  // namespace
}  // namespace bv::game

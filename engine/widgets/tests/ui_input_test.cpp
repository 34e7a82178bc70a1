/*
 * Checks the path from a pointer to the widget under it: hit testing, press, drag, release, click
 * and hover, on buttons and a slider. A test sets the raw pointer state through Input, and the
 * following step() delivers it to the widgets. The fixture's buttons append their callbacks to one
 * shared list, so comparing that list checks both which callbacks ran and their order. Positions
 * are given in layout units and converted to pixels for the current screen size.
 */
#include "engine/widgets/ui_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_button.h"

namespace bv {
namespace {

// Buttons under a layout root, so positions are layout units (the screen spans ±512 × ±384).
class UiInputTest : public testing::WorldTest {
 protected:
  // Some tests call this again to rebuild the root. The root scale is taken from the screen size
  // at this moment, so a test that resizes the screen later must set it again.
  void SetUp() override {
    WorldTest::SetUp();
    root = &World::create("UIRoot");
    root->transform.local_scale = Screen::layout_root_scale();
  }

  // The box reaches 50 units to each side of the centre and 30 up and down. The callbacks outlive
  // this call, so they hold their own copy of the name.
  UIButton& make_button(const std::string& name, Vec2 at, int depth = 0) {
    auto& o = World::create(name, root);
    o.transform.local_position = {at.x, at.y, 0};
    o.add_component<Sprite>().depth = depth;
    o.add_component<Collider>().size = {100, 60};
    auto& b = o.add_component<UIButton>();
    b.on_press = [this, name] { events.push_back(name + ".press"); };
    b.on_release = [this, name] { events.push_back(name + ".release"); };
    b.on_click = [this, name] { events.push_back(name + ".click"); };
    b.on_hover = [this, name](bool over) { events.push_back(name + (over ? ".enter" : ".leave")); };
    World::flush();
    return b;
  }

  // The pixel of a layout point on the current screen.
  static Vec2 pixel(Vec2 layout) {
    return {(layout.x / Screen::kLayoutWidth + 0.5f) * Screen::width(),
            (layout.y / Screen::kLayoutHeight + 0.5f) * Screen::height()};
  }
  // Press and release fall in separate frames, so each is delivered by its own step and a tap
  // lasts two frames.
  void tap(Vec2 layout) {
    Input::pointer_down(0, pixel(layout));
    step();
    Input::pointer_up(0);
    step();
  }

  GameObject* root = nullptr;
  std::vector<std::string> events;
  using Events = std::vector<std::string>;
};

TEST_F(UiInputTest, TouchPressesReleasesAndClicks) {
  auto& b = make_button("Button_Start", {200, -300});
  // The touch is 20 right of and 10 above the centre, inside the box.
  Input::pointer_down(0, pixel({220, -290}));
  step();
  EXPECT_EQ(events, Events{"Button_Start.press"});
  EXPECT_TRUE(b.pressed());
  step(3);
  EXPECT_EQ(events.size(), 1u) << "a held touch presses once";
  Input::pointer_up(0);
  step();
  EXPECT_EQ(events, (Events{"Button_Start.press", "Button_Start.release", "Button_Start.click"}));
  EXPECT_FALSE(b.pressed());
}

TEST_F(UiInputTest, ReleasedAwayFromTheButtonDoesNotClick) {
  auto& b = make_button("Bet", {0, 0});
  std::vector<Vec2> drags;
  b.on_drag = [&](Vec2 d) { drags.push_back(d); };
  Input::pointer_down(0, pixel({0, 0}));
  step();
  // A further pointer_down for a pointer that is already down moves it; it does not press again.
  Input::pointer_down(0, pixel({0, 0}) + Vec2{0, 30});
  step();
  Input::pointer_down(0, pixel({300, 0}));
  step();
  Input::pointer_up(0);
  step();
  // The touch ends 300 units from the centre, so the button is told it was released elsewhere and
  // skips the click.
  EXPECT_EQ(events, (Events{"Bet.press", "Bet.release"}));
  ASSERT_EQ(drags.size(), 2u) << "the touch keeps dragging the button it began on";
  EXPECT_EQ(drags[0], (Vec2{0, 30}));
}

// Each case closes one condition of the gate and leaves the others open. Both the touch and the
// direct press() must then be refused, and release() does nothing because no press was taken.
TEST_F(UiInputTest, GatedButtonsIgnorePresses) {
  struct Case {
    const char* gate;
    void (*close)(UIButton&);
  };
  const Case cases[] = {
      {"collider disabled", [](UIButton& b) { b.collider()->set_enabled(false); }},
      {"object hidden", [](UIButton& b) { b.game_object().set_active(false); }},
      {"button disabled", [](UIButton& b) { b.set_enabled(false); }},
      {"no collider", [](UIButton& b) { World::destroy(b.collider()); }},
  };
  for (const auto& c : cases) {
    SetUp();
    // The list belongs to the fixture and is not emptied by SetUp().
    events.clear();
    auto& b = make_button("Hold1", {0, 0});
    c.close(b);
    World::flush();
    tap({0, 0});
    EXPECT_FALSE(b.press()) << c.gate;
    b.release();
    EXPECT_TRUE(events.empty()) << c.gate;
  }
}

TEST_F(UiInputTest, TopmostEnabledColliderTakesThePress) {
  make_button("Low", {0, 0}, 1);
  auto& high = make_button("High", {20, 0}, 5);
  // Low covers x from -50 to 50 and High from -30 to 70, so x = 10 lies in both and depth decides.
  tap({10, 0});
  EXPECT_EQ(events, (Events{"High.press", "High.release", "High.click"}));

  events.clear();
  high.collider()->set_enabled(false);
  tap({10, 0});
  EXPECT_EQ(events, (Events{"Low.press", "Low.release", "Low.click"}))
      << "a disabled collider lets the press through to what lies below";

  events.clear();
  make_button("SameDepth", {0, 0}, 1);
  tap({0, 0});
  EXPECT_EQ(events.front(), "SameDepth.press") << "of equal depths the later one is on top";

  events.clear();
  auto& front = make_button("Front", {0, 0}, 0);
  // Front has the lowest depth of the buttons here, so only its sorting order can bring it to the
  // top.
  front.game_object().get_component<Sprite>()->sorting_order = 1;
  tap({0, 0});
  EXPECT_EQ(events.front(), "Front.press") << "drawn in front by its sorting order, whatever depth";
}

// The dialog's collider covers the whole layout but has no target for the press, which is
// swallowed and not passed to the button below.
TEST_F(UiInputTest, ColliderWithoutButtonBlocksWhatLiesBelow) {
  make_button("Payout", {0, 0}, 1);
  auto& dialog = World::create("AlertGUI", root);
  dialog.add_component<Sprite>().depth = 10;
  dialog.add_component<Collider>().size = {1024, 768};
  World::flush();
  tap({0, 0});
  EXPECT_TRUE(events.empty());
}

TEST_F(UiInputTest, ConsolePressesRunTheTouchPath) {
  auto& b = make_button("Button_Line", {0, 0});
  EXPECT_TRUE(b.press());
  EXPECT_TRUE(b.pressed());
  b.release();
  // The second release finds the button no longer pressed and adds no events.
  b.release();
  EXPECT_TRUE(b.click());
  EXPECT_EQ(events, (Events{"Button_Line.press", "Button_Line.release", "Button_Line.click",
                            "Button_Line.press", "Button_Line.release", "Button_Line.click"}));
}

TEST_F(UiInputTest, TwoQuickClicksMakeADoubleClick) {
  auto& b = make_button("Options", {0, 0});
  b.on_double_click = [this] { events.push_back("double"); };
  // The second tap completes a pair and clears the stored click time, so the third starts a new
  // pair. The fourth comes 22 frames later, about 0.37 s, beyond the 0.25 s limit.
  tap({0, 0});
  tap({0, 0});  // two frames later
  tap({0, 0});
  step(20);
  tap({0, 0});
  int doubles = 0;
  for (const auto& e : events) doubles += e == "double";
  EXPECT_EQ(doubles, 1);
  // Each tap adds press, release and click, so two taps fill indexes 0 to 5 and the double click
  // follows at 6.
  EXPECT_EQ(events[6], "double") << "after the second click";
}

TEST_F(UiInputTest, HoverEntersAndLeaves) {
  auto& help = make_button("Help", {0, 0});
  const Collider* collider = help.game_object().get_component<Collider>();
  Input::set_hover(pixel({0, 0}), true);
  // Two frames over the button must still give a single enter.
  step(2);
  EXPECT_EQ(UiInput::hovered(), collider);
  Input::set_hover(pixel({400, 300}), true);
  step();
  EXPECT_EQ(UiInput::hovered(), nullptr);
  Input::set_hover(pixel({0, 0}), true);
  step();
  // The position is still over the button; only the missing hover pointer causes the leave.
  Input::set_hover(pixel({0, 0}), false);
  step();
  EXPECT_EQ(UiInput::hovered(), nullptr) << "no hover pointer";
  EXPECT_EQ(events, (Events{"Help.enter", "Help.leave", "Help.enter", "Help.leave"}));
}

TEST_F(UiInputTest, HitTestFollowsTheScreenSize) {
  Screen::set_size(1920, 1080);
  root->transform.local_scale = Screen::layout_root_scale();
  // Centred here, the box fills the layout's top left corner: x from -512 to -412, y from 324 to
  // 384. So -500 hits and -400 misses.
  make_button("GetCredit", {-462, 354});
  EXPECT_EQ(UiInput::hit(pixel({-500, 370}))->name(), "GetCredit");
  EXPECT_EQ(UiInput::hit(pixel({-400, 370})), nullptr);
  tap({-420, 330});
  EXPECT_EQ(events.back(), "GetCredit.click");
}

TEST_F(UiInputTest, HitTestFollowsTheCamera) {
  // 768 layout units are 2 world units, the height of one view.
  make_button("Button_Spin", {0, 768});  // one view above the lower glass
  make_button("Button_Start", {0, 0});
  const Vec2 centre = pixel({0, 0});
  EXPECT_EQ(UiInput::hit(centre)->name(), "Button_Start");
  Screen::set_camera({0, Screen::kViewHeight});
  EXPECT_EQ(UiInput::hit(centre)->name(), "Button_Spin");
  // The same centre pixel now lands on the upper button, because only the camera has moved.
  tap({0, 0});
  EXPECT_EQ(events, (Events{"Button_Spin.press", "Button_Spin.release", "Button_Spin.click"}));
}

TEST_F(UiInputTest, TurnedColliderHitsInItsOwnAxes) {
  auto& b = make_button("Knob", {0, 0});
  b.transform().local_euler.z = 90;  // now 60 wide and 100 high
  // Without the turn both results would be reversed, as the box would reach 30 units up and 50
  // sideways.
  EXPECT_NE(UiInput::hit(pixel({0, 45})), nullptr);
  EXPECT_EQ(UiInput::hit(pixel({45, 0})), nullptr);
}

TEST_F(UiInputTest, ButtonDestroyedWhilePressedIsForgotten) {
  auto& b = make_button("TakeIt", {0, 0});
  Input::pointer_down(0, pixel({0, 0}));
  step();
  // The held touch must drop its target here, as the later release would otherwise reach a
  // destroyed button.
  World::destroy(&b.game_object());
  step();
  Input::pointer_up(0);
  step();
  EXPECT_EQ(events, Events{"TakeIt.press"});
}

TEST_F(UiInputTest, ReleaseReachesAButtonHiddenWhileHeld) {
  auto& b = make_button("Spin", {0, 0});
  Input::pointer_down(0, pixel({0, 0}));
  step();
  // Hiding closes the gate for new presses, but a release depends only on the pressed state, so
  // the button does not stay down. No click follows.
  b.game_object().set_active(false);
  Input::pointer_up(0);
  step();
  EXPECT_EQ(events, (Events{"Spin.press", "Spin.release"}));
}

TEST_F(UiInputTest, InputIsInstalledAgainInAFreshWorld) {
  make_button("First", {0, 0});
  // The reset leaves `root` pointing into the old world, so SetUp() must run before another button
  // is made.
  StaticState::reset_all();
  SetUp();
  make_button("Second", {0, 0});
  tap({0, 0});
  EXPECT_EQ(events, (Events{"Second.press", "Second.release", "Second.click"}));
}

TEST_F(UiInputTest, SliderFollowsThePointerAlongItsBox) {
  auto& o = World::create("Volume", root);
  o.add_component<Collider>().size = {200, 20};
  auto& thumb = World::create("Thumb", &o);
  auto& fill = o.add_component<Sprite>();
  auto& s = o.add_component<Slider>();
  s.thumb = &thumb;
  s.foreground = &fill;
  std::vector<float> changes;
  s.on_change = [&](float v) { changes.push_back(v); };
  World::flush();

  Input::pointer_down(0, pixel({50, 0}));
  step();
  // The box runs from -100 to 100, so x = 50 gives (50 + 100) / 200 = 0.75.
  EXPECT_FLOAT_EQ(s.value(), 0.75f);
  EXPECT_FLOAT_EQ(thumb.transform.local_position.x, 50);
  EXPECT_FLOAT_EQ(fill.fill.amount, 0.75f);
  Input::pointer_down(0, pixel({-400, 0}));
  step();
  EXPECT_FLOAT_EQ(s.value(), 0) << "dragging past the end clamps";
  // Both -400 and -401 clamp to 0, so the value stays the same.
  Input::pointer_down(0, pixel({-401, 0}));
  step();
  EXPECT_EQ(changes, (std::vector<float>{0.75f, 0})) << "no change, no call";
}

}  // namespace
}  // namespace bv

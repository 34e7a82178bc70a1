/*
 * Tests the button panel in a small world: lamps, input flags, dashboards and the component that
 * forwards button events to methods by name. Most panel tests call `build()` first, change lamps
 * through the static `Buttons` calls, advance frames with `step()`, and read back the sprite name
 * or lamp state. The forwarding tests make their own target and control objects, so they need no
 * panel.
 */
#include "src/cabinet/buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/collider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_button.h"
#include "src/cabinet/panel_types.h"
#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/cabinet/ui_button_ex.h"
#include "src/rules/base_data.h"

namespace bv::game {
namespace {

// Adds a button panel to the cabinet fixture. `BaseData` is static, so it is reset on both sides
// of a test and nothing set in one reaches the next.
class ButtonsTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    BaseData::reset();
  }
  void TearDown() override {
    BaseData::reset();
    CabinetTest::TearDown();
  }
  // The thirty buttons and three dashboards, each button on the base-game dashboard.
  void build() {
    auto& panel = World::create("Panel");
    panel.add_component<Buttons>();
    // The dashboards come before the buttons because each button looks up `Dash_BaseGame` as its
    // parent when it is created.
    for (int d = 0; d < kDashBoardCount; ++d)
      World::create("Dash_" + std::string(kDashBoardNames[d]));
    for (int b = 0; b < kButtonCount; ++b) {
      const std::string name(kButtonNames[b]);
      auto& object = World::create("Button_" + name, World::find("Dash_BaseGame"));
      object.add_component<Collider>();
      object.add_component<bv::UIButton>();
      auto& sprite = object.add_component<Sprite>();
      auto& button = object.add_component<GameButton>();
      button.target = &sprite;
      // The art names carry the button's name, so a test can tell both the lamp state and the
      // picture from the sprite name alone: `ButtonsOff_Start` against `ButtonsLit_Start`.
      button.OffSprite = "ButtonsOff_" + name;
      button.LitSprite = "ButtonsLit_" + name;
      button.ButtonID = static_cast<Button>(b);
      button.Notify = &panel;
    }
    // The new objects must enter the world and run a frame before `Buttons::instance` and its
    // `ButtonSprites` can be used by the helpers below.
    World::flush();
    step();
  }
  static GameButton& game_button(Button b) {
    // Dereferences the panel's entry directly, so it may be called only after `build()`.
    return *Buttons::instance->ButtonSprites[button_index(b)];
  }
  static bv::UIButton& toolkit_button(Button b) {
    return *game_button(b).game_object().get_component<bv::UIButton>();
  }
  static std::string shown(Button b) { return game_button(b).target->sprite_name; }
};

TEST_F(ButtonsTest, PressSetsAndReleaseClearsTheInputFlagAlsoWhenUnlit) {
  build();
  // No lamp was lit beforehand: a dark button still accepts the press, and the flag follows the
  // finger rather than the lamp.
  EXPECT_TRUE(toolkit_button(Button::Help).press());
  EXPECT_TRUE(Buttons::Inputs[button_index(Button::Help)]);
  toolkit_button(Button::Help).release();
  EXPECT_FALSE(Buttons::Inputs[button_index(Button::Help)]);
}

TEST_F(ButtonsTest, AllFlashingLampsBlinkTogetherAndFlashDoesNotRestartThePhase) {
  build();
  Buttons::Flash(Button::Start, FlashState::FLASH);
  EXPECT_EQ(shown(Button::Start), "ButtonsOff_Start");
  std::vector<int> changes;  // frames at which the Start lamp changed
  bool last = game_button(Button::Start).State;
  for (int frame = 0; frame < 60; ++frame) {
    step();
    // Payout joins in the middle of Start's phase. From the next frame on it must match Start,
    // which holds only if the blink phase is shared rather than counted from each lamp's own
    // start.
    if (frame == 5) Buttons::Flash(Button::Payout, FlashState::FLASH);
    if (frame == 8) Buttons::Flash(Button::Start, FlashState::FLASH);  // flashing: no effect
    // `last` follows the Start lamp, so `changes` gets one entry per flip, on or off.
    if (game_button(Button::Start).State != last) {
      last = !last;
      changes.push_back(frame);
    }
    if (frame > 5) {
      EXPECT_EQ(game_button(Button::Payout).State, last) << frame;
    }
  }
  ASSERT_GE(changes.size(), 4u);
  // One phase lasts 12 frames, so the 60 frames of the loop have room for the four or more flips
  // required above.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 12);
  EXPECT_EQ(Buttons::LampState(Button::Start), FlashState::FLASH);
}

TEST_F(ButtonsTest, StopFlashKeepsTheImageAndOtherStatesSetIt) {
  build();
  Buttons::Flash(Button::Bet, FlashState::FLASH);
  while (!game_button(Button::Bet).State) step();
  Buttons::Flash(Button::Bet, FlashState::STOPFLASH);
  step(30);
  EXPECT_EQ(shown(Button::Bet), "ButtonsLit_Bet");
  EXPECT_EQ(Buttons::LampState(Button::Bet), FlashState::LIT);
  Buttons::Flash(Button::Bet, FlashState::OFF);
  EXPECT_EQ(shown(Button::Bet), "ButtonsOff_Bet");
  // PRESSED is a request, not a state that is read back: the lamp reports LIT afterwards.
  Buttons::Flash(Button::Bet, FlashState::PRESSED);
  EXPECT_EQ(Buttons::LampState(Button::Bet), FlashState::LIT);
}

TEST_F(ButtonsTest, DisabledButtonsIgnoreLampChangesAndPresses) {
  build();
  Buttons::Flash(Button::Line, FlashState::LIT);
  // Disabled while lit, so a change that slipped through would show as a lamp that is no longer
  // LIT.
  game_button(Button::Line).SetEnabled(false);
  for (auto state : {FlashState::OFF, FlashState::FLASH, FlashState::STOPFLASH}) {
    Buttons::Flash(Button::Line, state);
    EXPECT_EQ(Buttons::LampState(Button::Line), FlashState::LIT);
  }
  EXPECT_FALSE(toolkit_button(Button::Line).press());
  EXPECT_FALSE(Buttons::Inputs[button_index(Button::Line)]);
  // The sweep over the whole panel passes over the disabled button too, which keeps its lit art.
  Buttons::ButtonsOff();
  EXPECT_EQ(shown(Button::Line), "ButtonsLit_Line");
  EXPECT_EQ(shown(Button::Start), "ButtonsOff_Start");
}

TEST_F(ButtonsTest, ChangeImageShowsTheNewOffArtAtOnceAndKeepsTheLamp) {
  build();
  Buttons::Flash(Button::AutoStart, FlashState::LIT);
  // The new name replaces the part after the prefix in both pictures. The off art appears although
  // `State` stays true; the lit art follows with the next LIT request.
  Buttons::ChangeImage(Button::AutoStart, "Gam");
  EXPECT_EQ(shown(Button::AutoStart), "ButtonsOff_Gam");
  EXPECT_TRUE(game_button(Button::AutoStart).State);
  Buttons::Flash(Button::AutoStart, FlashState::LIT);
  EXPECT_EQ(shown(Button::AutoStart), "ButtonsLit_Gam");
}

TEST_F(ButtonsTest, ShowDashShowsOneDashboard) {
  build();
  Buttons::ShowDash(DashBoard::Knockouts);
  EXPECT_FALSE(World::find("Dash_BaseGame")->active_self());
  EXPECT_TRUE(World::find("Dash_Knockouts")->active_self());
  EXPECT_FALSE(World::find("Dash_GemTakeIt")->active_self());
}

TEST_F(ButtonsTest, MissingButtonsAreLoggedByName) {
  // The capture must exist before the step, because the panel looks for its buttons and dashboards
  // when it starts. With no `build()` here there is nothing to find, and one name of each kind is
  // checked.
  testing::LogCapture log;
  World::create("Panel").add_component<Buttons>();
  World::flush();
  step();
  EXPECT_TRUE(log.contains("Cant find Button: Button_KOTakeIt"));
  EXPECT_TRUE(log.contains("Cant find Dash: Dash_GemTakeIt"));
  Buttons::Flash(Button::Start, FlashState::LIT);  // no button: nothing happens
}

// A component with methods a scene may call by name.
class Receiver : public Component {
 public:
  int calls = 0;
  // -1 means never called, since button indexes start at 0.
  int last = -1;
  std::string text;
  void Count() { ++calls; }
  void Take(int v) { last = v; }
  void Say(std::string s) { text = std::move(s); }
  bool receive(std::string_view name, const MessageArg& arg) override {
    // One method for each kind of argument: none, a number and a string. The table is static, so
    // all receivers share it and the call is made on `*this`.
    static const MethodTable<Receiver> table{
        {"Count", &Receiver::Count}, {"Take", &Receiver::Take}, {"Say", &Receiver::Say}};
    return table.call(*this, name, arg);
  }
};

// Follows one control through changes of trigger, method and parameter. The two receivers on the
// same object show that the search ends at the first one that has the method.
TEST_F(ButtonsTest, UIButtonExCallsTheFirstComponentWithTheMethodOnItsTrigger) {
  auto& target = World::create("Target");
  target.add_component<Collider>();  // no method table: skipped
  auto& first = target.add_component<Receiver>();
  auto& second = target.add_component<Receiver>();
  auto& control = World::create("Control");
  control.add_component<Collider>();
  auto& button = control.add_component<bv::UIButton>();
  auto& ex = control.add_component<UIButtonEx>();
  ex.Target = &target;
  ex.Method = "Take";
  ex.ParamVals.emplace_back();
  // A Button parameter reaches `Take(int)` as the button's index.
  ASSERT_TRUE(ex.ParamVals[0].SetValue(DataTypes::Button, Button::Payout));
  World::flush();
  step();
  button.press();
  EXPECT_EQ(first.last, button_index(Button::Payout));
  EXPECT_EQ(second.last, -1);

  // The settings are changed after the component has started, and the next event already uses
  // them. The button is still held from the press above.
  ex.trigger = UIButtonEx::Trigger::OnClick;
  ex.Method = "Say";
  testing::LogCapture log;
  EXPECT_FALSE(ex.ParamVals[0].SetValue(DataTypes::String, 5));  // refused, value kept
  EXPECT_TRUE(log.contains("Specified cast is not valid"));
  ex.ParamVals[0].SetValue(DataTypes::String, std::string("hello"));
  button.release();  // release then click
  EXPECT_EQ(first.text, "hello");

  ex.Method = "Missing";
  button.click();  // a quick second click still sends; no such method anywhere: nothing is called
  EXPECT_EQ(first.text, "hello");
  EXPECT_EQ(second.text, "");
  ex.Method = "Count";
  ex.ParamVals.clear();
  // `Count` exists and the trigger matches, so only the disabled state can keep the count at 0.
  ex.set_enabled(false);
  button.click();
  EXPECT_EQ(first.calls, 0);
}

// The second of two quick clicks is a click as well as a double click: a quick open-then-close
// of a toggle on OnClick must not lose the close.
TEST_F(ButtonsTest, UIButtonExTwoQuickClicksAreTwoClicksAndOneDoubleClick) {
  const struct {
    UIButtonEx::Trigger trigger;
    int calls;
  } cases[] = {{UIButtonEx::Trigger::OnClick, 2}, {UIButtonEx::Trigger::OnDoubleClick, 1}};
  for (const auto& c : cases) {
    // The second case adds objects with the same names to the same world; the control holds a
    // pointer to its own target, so the names do not matter.
    auto& target = World::create("Target");
    auto& receiver = target.add_component<Receiver>();
    auto& control = World::create("Control");
    control.add_component<Collider>();
    auto& button = control.add_component<bv::UIButton>();
    auto& ex = control.add_component<UIButtonEx>();
    ex.Target = &target;
    ex.Method = "Count";
    ex.trigger = c.trigger;
    World::flush();
    step();
    // There is no step between the clicks, so no frame time passes and they count as quick.
    // OnClick then fires twice and OnDoubleClick once.
    button.click();
    button.click();
    EXPECT_EQ(receiver.calls, c.calls) << static_cast<int>(c.trigger);
  }
}

}  // namespace
}  // namespace bv::game

/*
 * Drives KeyBindings with hand-made key events against real buttons in a test world. The fixture
 * binds one key to a live button and one to a name that no object has, and the click counter shows
 * whether a press and release completed.
 */
#include "app/launch/key_bindings.h"

#include <gtest/gtest.h>

#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/collider.h"
#include "engine/widgets/ui_button.h"

namespace bv::app {
namespace {

class KeyBindingsTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto& o = World::create("Button_Start");
    o.add_component<Collider>();
    button = &o.add_component<UIButton>();
    button->on_click = [this] { ++clicks; };
    World::flush();
    keys.bind("Space", "Button_Start");
    // No object is created under this name, so the lookup at press time finds nothing.
    keys.bind("Return", "Button_Gone");
  }
  KeyBindings keys;
  UIButton* button = nullptr;
  int clicks = 0;
};

TEST_F(KeyBindingsTest, AKeyPressesAndReleasesItsButton) {
  keys.handle({"Space", true, false});
  EXPECT_TRUE(button->pressed());
  keys.handle({"Space", true, true});  // a repeat changes nothing
  keys.handle({"Space", false, false});
  EXPECT_FALSE(button->pressed());
  // Down, repeat and up add up to one click.
  EXPECT_EQ(clicks, 1);
}

TEST_F(KeyBindingsTest, UnboundKeysAndMissingButtonsDoNothing) {
  keys.handle({"A", true, false});
  keys.handle({"Return", true, false});
  // Neither earlier key found a button, and Space never went down, so there is no held entry to
  // release.
  keys.handle({"Space", false, false});  // up without down
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(KeyBindingsTest, TheFirstBindingWhoseConditionHoldsTakesTheKey) {
  auto& o = World::create("Button_GamRed");
  o.add_component<Collider>();
  auto& red = o.add_component<UIButton>();
  World::flush();
  bool gamble = false;
  // The lambda captures gamble by reference, so the test can switch the binding on and off between
  // events.
  keys.bind("R", "Button_GamRed", [&] { return gamble; });
  keys.bind("R", "Button_Start");
  keys.handle({"R", true, false});
  EXPECT_TRUE(button->pressed());
  gamble = true;  // the condition changes while the key is held: the same button lets go
  keys.handle({"R", false, false});
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 1);
  // With gamble now true the first binding takes the key, so the unconditional one made after it
  // is not reached.
  keys.handle({"R", true, false});
  EXPECT_TRUE(red.pressed());
  EXPECT_FALSE(button->pressed());
  keys.handle({"R", false, false});
  EXPECT_FALSE(red.pressed());
}

}  // namespace
}  // namespace bv::app

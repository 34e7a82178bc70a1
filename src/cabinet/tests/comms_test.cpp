/*
 * Puts a message label with its slide through simulated frames, 60 to the second, and checks what
 * it shows, when it moves and what is stored. The fixture builds the label, its tween and the
 * CommsLine on one object, and the tests then call CommsLine's static methods as the game would. A
 * message is judged by the label's text, the tween's factor and direction, and the numbers kept in
 * the plain settings store. The tests follow two texts that share the label: the message showing
 * now, and the resting text that returns once it has gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/settings/settings_store.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tweens.h"
#include "src/assets/text.h"
#include "src/cabinet/comms_line.h"
#include "src/cabinet/slide_glass.h"
#include "src/cabinet/tests/cabinet_fixture.h"

namespace bv::game {
namespace {

// The tween runs from kAway to kInView, so forward means sliding in. The two differ in x alone,
// which is why comparing x is enough to tell that a slide has begun.
constexpr Vec3 kInView{160, 358, 0};
constexpr Vec3 kAway{1200, 358, 0};

class CommsTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    auto& object = World::create("CommsLabel");
    object.transform.local_position = kInView;
    label = &object.add_component<Label>();
    // Set before the line's first frame; later tests expect this text back as the resting text
    // although they never call SetText.
    label->text = "Welcome";
    tween = &object.add_component<TweenPosition>(kAway, kInView, 0.5f);
    auto& line = object.add_component<CommsLine>();
    line.CommsTween = tween;
    line.CommsLabel = label;
    step();
  }
  void show(int number, const std::string& text) {
    CommsLine::ShowMessage(number, text);
    step();
  }
  static int stored(const char* key) { return SettingsStore::get().get_int(key, 0); }
  // Both halves are needed: at the moment a slide away begins the factor can still be 1, and only
  // the direction tells that the label is leaving.
  bool in_view() const { return tween->factor() == 1 && tween->forward(); }

  Label* label = nullptr;
  TweenPosition* tween = nullptr;
};

TEST_F(CommsTest, NumberedMessagesShowOnceZeroAlwaysShowsAndResets) {
  struct Step {
    int number;
    const char* text;
    const char* shown;  // on the label afterwards
    int messnumber;
  };
  // The rows run in order against one stored number. With 5 stored, another 5 and a 4 are ignored,
  // while 7 is higher and shows. Number 0 shows each time and stores 0, which is why 1 counts as
  // new again.
  const std::vector<Step> steps = {
      {5, "five", "five", 5},           {5, "five again", "five", 5},
      {4, "four", "five", 5},           {7, "seven", "seven", 7},
      {0, "zero", "zero", 0},           {0, "zero again", "zero again", 0},
      {1, "one after", "one after", 1},
  };
  for (const Step& s : steps) {
    show(s.number, s.text);
    EXPECT_EQ(label->text, s.shown) << "after message " << s.number << " \"" << s.text << "\"";
    EXPECT_EQ(stored("messnumber"), s.messnumber) << s.text;
  }
}

TEST_F(CommsTest, SlidesInAndAwayThreeSecondsAfterTheGlassSettles) {
  SlideGlass::AtDestination = false;
  show(1, "Pots are up!");
  EXPECT_GT(label->transform().local_position.x, kInView.x) << "the slide starts out of view";
  step(60);
  EXPECT_TRUE(in_view());
  // With the first 60 frames this is six seconds, twice the message's time, so a countdown that
  // ran while the glass moved would have closed it by now.
  step(5 * 60);
  EXPECT_TRUE(in_view()) << "it waits for the glass however long it moves";
  SlideGlass::AtDestination = true;
  // 168 frames and then 30 more bracket the three-second mark at frame 180: still in view at 2.8
  // seconds, leaving by 3.3.
  step(static_cast<int>(2.8 * 60));
  EXPECT_TRUE(in_view());
  step(static_cast<int>(0.5 * 60));
  EXPECT_FALSE(tween->forward()) << "three seconds after the glass stopped it slides away";
  EXPECT_EQ(label->text, "Pots are up!");
  float lowest = 1;
  // Out and back take half a second each, so 90 frames cover both. The lowest factor is tracked on
  // each frame because the label is fully out only briefly, before it turns round with the resting
  // text.
  for (int frame = 0; frame < 90; ++frame) {
    step();
    lowest = std::min(lowest, tween->factor());
  }
  EXPECT_EQ(lowest, 0.f) << "all the way out";
  EXPECT_TRUE(in_view()) << "the resting text slides back";
  EXPECT_EQ(label->text, "Welcome");
}

// What the game says while a message shows waits for the message's time, then takes its place.
TEST_F(CommsTest, TheRestingTextIsKeptWhileAMessageShowsAndComesBackAfter) {
  CommsLine::SetText("Press START to play");
  EXPECT_EQ(label->text, "Press START to play");
  show(1, "Pots are up!");
  CommsLine::SetText("Win 40");
  EXPECT_EQ(label->text, "Pots are up!");
  EXPECT_EQ(CommsLine::RestingText(), "Win 40");
  // Five seconds cover the message's three and the half-second slides, so the label is back and at
  // rest when it is checked.
  step(5 * 60);
  EXPECT_TRUE(in_view());
  EXPECT_EQ(label->text, "Win 40");
  CommsLine::SetText("Banked 40");
  EXPECT_EQ(label->text, "Banked 40") << "with no message in view the text changes at once";
}

TEST_F(CommsTest, ANewerMessageGetsItsOwnTimeInView) {
  show(1, "first");
  step(2 * 60);
  show(2, "second");
  // About four seconds after the first message, well past its own closing time, but only two after
  // the second. The 72 frames that follow take the second to about 3.2 seconds, just past its
  // limit.
  step(2 * 60);
  EXPECT_TRUE(in_view()) << "the first message's close must not cut the second short";
  step(72);
  EXPECT_FALSE(tween->forward());
}

// A line too long for the bar at the label's size is set smaller until it fits; a short one
// afterwards gets the full size back.
TEST_F(CommsTest, ALongLineIsSetSmallerToFitTheBar) {
  label->size = {300, 40};
  label->line_height = 28;
  // Measures the drawn width of the current text at the current line height, so each call reflects
  // whatever size SetText has just chosen.
  auto ink = [&] {
    return static_cast<float>(
        text_mask(label->text, {0, 0}, {Face::Bold, label->line_height}).box().width());
  };
  CommsLine::SetText("Welcome Maximiliana Featherstonehaugh. Press START to play");
  EXPECT_LT(label->line_height, 28);
  EXPECT_LE(ink(), label->size.x * CommsLine::kFitShare);
  // With a bar 300 wide the text must stay above 240, which catches a fit that shrinks far more
  // than necessary.
  EXPECT_GT(ink(), label->size.x * 0.8f) << "no smaller than it needs";
  CommsLine::SetText("Good luck!");
  EXPECT_EQ(label->line_height, 28);
}

TEST_F(CommsTest, AQueuedMessageShowsAtTheNextStartOnce) {
  // Queueing stores the number at once but leaves the label alone; messshow stays 1 until
  // CheckShowMessage shows the text and clears it.
  CommsLine::QueueMessage(3, "See you tomorrow");
  EXPECT_EQ(label->text, "Welcome");
  EXPECT_EQ(stored("messshow"), 1);
  EXPECT_EQ(stored("messnumber"), 3);
  show(3, "the same number now");
  EXPECT_EQ(label->text, "Welcome") << "a queued number counts as shown";

  CommsLine::CheckShowMessage();
  step();
  EXPECT_EQ(label->text, "See you tomorrow");
  EXPECT_EQ(stored("messshow"), 0);
  // Put back by hand so that a second showing of the same queued text would be noticed.
  label->text = "Welcome";
  CommsLine::CheckShowMessage();
  EXPECT_EQ(label->text, "Welcome");

  CommsLine::QueueMessage(2, "older");
  EXPECT_EQ(stored("messshow"), 0) << "an older number is not queued";
}

TEST_F(CommsTest, WithoutItsSlideTheLabelStillShowsTheText) {
  CommsLine::instance->CommsTween = nullptr;
  // No step() here: without a tween the text has to be on the label as soon as the call returns.
  CommsLine::ShowMessage(9, "plain");
  EXPECT_EQ(label->text, "plain");
  World::destroy(CommsLine::instance);
  step();
  // With no comms line left there is nothing to draw on, yet the call must not fail and the number
  // still counts as shown.
  CommsLine::ShowMessage(10, "no comms line");
  EXPECT_EQ(stored("messnumber"), 10);
}

}  // namespace
}  // namespace bv::game

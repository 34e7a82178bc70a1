/*
 * Tests how the message banner opens, closes and is opened again in mid-close, by stepping frames
 * and reading its progress `pc`, the scroll's width and the label's scale. SetUp() builds the
 * objects and steps one frame before a test calls the banner; frames_until_settled() then measures
 * how long a run takes.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "src/cabinet/message_banner.h"
#include "src/cabinet/tests/cabinet_fixture.h"

namespace bv::game {
namespace {

class BannerTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    auto& holder = World::create("MessageBanner");
    auto& banner_object = World::create("BannerObject", &holder);
    scroll = &World::create("Scroll", &banner_object).add_component<Sprite>();
    scroll->size = {123, 84};
    label_object = &World::create("Label", &banner_object);
    // Three different scales, so that a change to y or z while x follows the progress would show.
    label_object->transform.local_scale = {1, 0.9f, 0.8f};
    label = &label_object->add_component<Label>();
    banner = &holder.add_component<MessageBanner>();
    banner->BannerObject = &banner_object;
    banner->LabelObject = label_object;
    banner->ScrollSprite = scroll;
    banner->StartWidth = 40;
    banner->EndWidth = 600;
    banner->Speed = 2;
    step();
  }
  // Frames until the banner's progress stops changing, at most `limit`.
  int frames_until_settled(int limit = 200) {
    for (int frames = 0; frames < limit; ++frames) {
      const float before = MessageBanner::pc;
      step();
      // The frame that brings no change is stepped but not counted.
      if (MessageBanner::pc == before) return frames;
    }
    return limit;
  }

  MessageBanner* banner = nullptr;
  Sprite* scroll = nullptr;
  GameObject* label_object = nullptr;
  Label* label = nullptr;
};

TEST_F(BannerTest, ClosedUntilOpened) {
  EXPECT_FALSE(MessageBanner::IsOpen());
  MessageBanner::CloseScroll();
  EXPECT_EQ(frames_until_settled(), 0) << "a close without an open has nothing to run back";
  EXPECT_FALSE(MessageBanner::IsOpen());
}

TEST_F(BannerTest, SpeedTwoOpensInHalfASecondWithTheLabelFollowing) {
  MessageBanner::OpenScroll("Pick a box");
  EXPECT_TRUE(MessageBanner::IsOpen());
  EXPECT_EQ(MessageBanner::Text(), "Pick a box");
  step(14);
  // Speed 2 at 60 frames a second adds 1/30 a frame, so 0.5 takes fifteen advances: the fourteen
  // steps and one counted for the opening itself. The width is then 40 + 280 = 320.
  EXPECT_NEAR(MessageBanner::pc, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(label_object->transform.local_scale.x, MessageBanner::pc);
  EXPECT_NEAR(scroll->size.x, 40 + 560 * MessageBanner::pc, 0.01f);
  const int frames = 15 + frames_until_settled();
  EXPECT_NEAR(frames / 60.0, 0.5, 2 / 60.0);
  EXPECT_GE(MessageBanner::pc, 1.f);
  EXPECT_LT(MessageBanner::pc, 1 + 2 / 60.f);
  EXPECT_FLOAT_EQ(label_object->transform.local_scale.x, MessageBanner::pc)
      << "the label ends slightly stretched when the last frame overshoots";
  EXPECT_FLOAT_EQ(label_object->transform.local_scale.y, 0.9f);
  EXPECT_FLOAT_EQ(label_object->transform.local_scale.z, 0.8f);
  EXPECT_FLOAT_EQ(scroll->size.x, 600) << "the scroll stops at its open width";
  EXPECT_FLOAT_EQ(scroll->size.y, 84);
}

TEST_F(BannerTest, ClosingRunsBackAndHides) {
  MessageBanner::OpenScroll("Won 400");
  frames_until_settled();
  MessageBanner::CloseScroll();
  step(10);
  EXPECT_TRUE(MessageBanner::IsOpen());
  EXPECT_LT(scroll->size.x, 600.f);
  const int frames = 10 + frames_until_settled();
  EXPECT_NEAR(frames / 60.0, 0.5, 2 / 60.0);
  EXPECT_FALSE(MessageBanner::IsOpen());
  // One frame of progress, 2/60, is allowed above kClosed, as the hiding falls on a whole frame;
  // that is about 19 units of width.
  EXPECT_LT(scroll->size.x, 40 + 560 * (MessageBanner::kClosed + 2 / 60.f));
}

TEST_F(BannerTest, AnOpenDuringTheCloseTakesOver) {
  MessageBanner::OpenScroll("Pick a box");
  frames_until_settled();
  MessageBanner::CloseScroll();
  step(5);
  MessageBanner::OpenScroll("Won 50");
  frames_until_settled();
  // Sixty frames are twice the length of a full close, so a close still running would have hidden
  // the banner by now.
  step(60);
  EXPECT_TRUE(MessageBanner::IsOpen()) << "the earlier close must not hide the new banner";
  EXPECT_EQ(MessageBanner::Text(), "Won 50");
  EXPECT_GE(MessageBanner::pc, 1.f);
}

}  // namespace
}  // namespace bv::game

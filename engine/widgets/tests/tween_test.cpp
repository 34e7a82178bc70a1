/*
 * Checks the timing, direction, looping and easing of tweens, and the property each concrete kind
 * writes. Most tests build a tween with slide(), play it, advance frames of a sixtieth of a second
 * and read the object's x. A play only arms the tween; the factor moves in the world's updates,
 * whereas sample() and reset_to_beginning() show their value at once. The finished callback feeds
 * a counter in the fixture, which tells one ending from several.
 */
#include "engine/widgets/tween.h"

#include <gtest/gtest.h>

#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tweens.h"

namespace bv {
namespace {

class TweenTest : public testing::WorldTest {
 protected:
  // Moves from x = 0 to x = 100, so with linear easing x reads as the percentage run. The new
  // object replaces the one x() reads.
  TweenPosition& slide(float duration) {
    object = &World::create("Panel");
    auto& t = object->add_component<TweenPosition>(Vec3{0, 0, 0}, Vec3{100, 0, 0}, duration);
    t.on_finished = [this] { ++finished; };
    World::flush();
    return t;
  }
  float x() const { return object->transform.local_position.x; }

  GameObject* object = nullptr;
  int finished = 0;
};

TEST_F(TweenTest, RunsOverItsDurationAndFinishesOnce) {
  auto& t = slide(1);
  step(5);
  EXPECT_EQ(x(), 0) << "an idle tween leaves its object alone";
  t.play_forward();
  step(15);
  EXPECT_NEAR(x(), 25, 1e-3);
  // 15 + 44 = 59 of 60 frames, the last moment at which the tween must still be playing.
  step(44);
  EXPECT_TRUE(t.is_playing());
  EXPECT_EQ(finished, 0);
  step(1);
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_FALSE(t.is_playing());
  EXPECT_EQ(finished, 1);
  step(30);
  EXPECT_EQ(finished, 1);
}

// Between plays a tween costs the frame nothing: it is out of the update walk, and a play puts
// it back in time for the usual timing.
TEST_F(TweenTest, AnIdleTweenLeavesTheFramesWalkUntilPlayed) {
  // The first update finds the tween not playing and takes it out of the walk, which is why one
  // step is needed before the count drops to 0.
  auto& t = slide(0.5f);
  step(1);
  EXPECT_EQ(World::updater_count(), 0u);
  t.play_forward();
  EXPECT_EQ(World::updater_count(), 1u);
  step(30);
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(finished, 1);
  // The frame that finishes the tween still leaves it in the walk; the next update removes it.
  step(1);
  EXPECT_EQ(World::updater_count(), 0u) << "finished: idle again";
  t.play_reverse();
  step(30);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, ReverseRunsBackFromWhereItIs) {
  auto& t = slide(0.5f);
  t.play_forward();
  step(15);
  EXPECT_NEAR(x(), 50, 1e-3);
  t.play_reverse();
  // Six frames are 0.1 s of 0.5 s, a fifth of the way: 50 - 20 = 30. The way back takes only the
  // 15 frames already run, not a full duration.
  step(6);
  EXPECT_NEAR(x(), 30, 1e-3);
  step(9);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t.forward());
}

TEST_F(TweenTest, ResetGoesToTheStartOfTheCurrentDirection) {
  auto& t = slide(1);
  t.play_forward();
  step(30);
  t.reset_to_beginning();
  EXPECT_EQ(x(), 0);
  EXPECT_TRUE(t.is_playing()) << "reset neither starts nor stops";
  step(60);
  EXPECT_FLOAT_EQ(x(), 100);
  t.play_reverse();
  step(20);
  t.reset_to_beginning();
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_FLOAT_EQ(t.factor(), 1);
}

TEST_F(TweenTest, PlayingTowardsTheEndItSitsAtFinishesNextFrame) {
  auto& t = slide(1);
  // Playing keeps the factor at 1, so the first advance passes the end, is snapped back to 1 and
  // finishes.
  t.sample(1);
  t.play_forward();
  step(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t.is_playing());
}

TEST_F(TweenTest, DelayWaitsAfterEachPlay) {
  auto& t = slide(0.5f);
  t.delay = 0.5f;
  t.play_forward();
  step(30);
  // The 30th frame uses up the wait, and a remainder within the epsilon counts as zero, so the run
  // starts from exactly 0.
  EXPECT_EQ(x(), 0);
  step(15);
  EXPECT_NEAR(x(), 50, 1e-3);
  step(15);
  EXPECT_EQ(finished, 1);
  t.play_reverse();
  step(30);
  EXPECT_FLOAT_EQ(x(), 100);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheFirstFrame) {
  // With no duration to divide by, advance() adds a whole 1 to the factor.
  auto& t = slide(0);
  t.play_forward();
  step(1);
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
  struct Case {
    Tween::Style style;
    int frames;
    float x;
    bool forward;
  };
  // Ninety frames give a factor of 1.5. Loop drops the whole part and leaves 0.5, while PingPong
  // mirrors it to 2 - 1.5 = 0.5 and turns round. At 150 frames PingPong has turned twice and runs
  // forward again.
  const Case cases[] = {
      {Tween::Style::Loop, 90, 50, true},      {Tween::Style::Loop, 135, 25, true},
      {Tween::Style::PingPong, 90, 50, false}, {Tween::Style::PingPong, 105, 25, false},
      {Tween::Style::PingPong, 150, 50, true},
  };
  for (const auto& c : cases) {
    // Clears the previous case's world, and the counter restarts with it, so each case starts from
    // a single new tween.
    StaticState::reset_all();
    finished = 0;
    auto& t = slide(1);
    t.style = c.style;
    t.play_forward();
    step(c.frames);
    EXPECT_NEAR(x(), c.x, 1e-2) << c.frames;
    EXPECT_EQ(t.forward(), c.forward) << c.frames;
    EXPECT_TRUE(t.is_playing());
    EXPECT_EQ(finished, 0);
  }
}

TEST_F(TweenTest, EasingCurvesKeepTheirEndsAndShape) {
  using E = Tween::Easing;
  for (E e : {E::Linear, E::EaseIn, E::EaseOut, E::EaseInOut}) {
    EXPECT_NEAR(Tween::ease(e, 0), 0, 1e-6);
    EXPECT_NEAR(Tween::ease(e, 1), 1, 1e-6);
  }
  EXPECT_FLOAT_EQ(Tween::ease(E::Linear, 0.25f), 0.25f);
  // For scale, at 0.25 EaseIn gives about 0.08, EaseOut about 0.38 and EaseInOut about 0.09.
  EXPECT_LT(Tween::ease(E::EaseIn, 0.25f), 0.25f);
  EXPECT_GT(Tween::ease(E::EaseOut, 0.25f), 0.25f);
  EXPECT_LT(Tween::ease(E::EaseInOut, 0.25f), 0.25f);
  EXPECT_NEAR(Tween::ease(E::EaseInOut, 0.5f), 0.5f, 1e-6);
  EXPECT_GT(Tween::ease(E::EaseInOut, 0.75f), 0.75f);
}

TEST_F(TweenTest, FinishedCallbackMayPlayAgain) {
  auto& t = slide(0.25f);
  // The tween clears its playing flag before calling back, so a play made here survives. The
  // direction check ends the chain after the reverse run.
  t.on_finished = [&] {
    ++finished;
    if (t.forward()) t.play_reverse();
  };
  t.play_forward();
  step(15);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(t.is_playing());
  step(15);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FALSE(t.is_playing());
}

TEST_F(TweenTest, PausesWhileItsObjectIsHidden) {
  auto& t = slide(1);
  t.play_forward();
  step(30);
  object->set_active(false);
  // Hidden frames add nothing to the factor, so the second half still needs its own 30 frames.
  step(30);
  object->set_active(true);
  EXPECT_NEAR(x(), 50, 1e-3);
  step(30);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, EachKindDrivesItsProperty) {
  auto& o = World::create("Box");
  auto& child = World::create("Text", &o);
  auto& label = child.add_component<Label>();
  auto& rot = o.add_component<TweenRotation>(Vec3{}, Vec3{0, 0, 90}, 1);
  auto& scale = o.add_component<TweenScale>(Vec3{1, 1, 1}, Vec3{3, 3, 1}, 1);
  auto& alpha = o.add_component<TweenAlpha>(1.0f, 0.0f, 1);
  World::flush();
  // Sampling writes the property directly, so neither play nor step is needed.
  rot.sample(0.5f);
  scale.sample(0.5f);
  alpha.sample(0.25f);
  EXPECT_EQ(o.transform.local_euler, (Vec3{0, 0, 45}));
  EXPECT_EQ(o.transform.local_scale, (Vec3{2, 2, 1}));
  EXPECT_FLOAT_EQ(label.alpha, 0.75f) << "alpha fades the widgets below too";
}

TEST_F(TweenTest, TweenToStartsFromTheCurrentValue) {
  auto& o = World::create("Glass");
  o.transform.local_position = {10, 20, 0};
  World::flush();
  auto& t = tween_to<TweenPosition>(o, 0.5f, Vec3{10, 80, 0});
  EXPECT_EQ(t.from, (Vec3{10, 20, 0}));
  step(15);
  EXPECT_NEAR(o.transform.local_position.y, 50, 1e-3);
  t.play_reverse();
  step(30);
  // Now `from` is read again from the object, which the reverse run has brought back to (10, 20,
  // 0).
  auto& again = tween_to<TweenPosition>(o, 0.5f, Vec3{0, 0, 0});
  EXPECT_EQ(&again, &t) << "reuses the tween on the object";
  step(30);
  EXPECT_EQ(o.transform.local_position, (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace bv

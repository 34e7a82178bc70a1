/*
 * Checks how a wheel picks its stop angle, slows down onto that stop and runs its chain of bulbs.
 * The spin is driven by hand in fixed steps of a sixtieth of a second: rotate_and_chase() moves
 * the wheel and shifts the bulbs, then change_speed() adjusts the speed and returns true once the
 * wheel stands.
 */
#include "src/cabinet/wheel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/tests/world_fixture.h"
#include "engine/core/world.h"
#include "engine/random/random.h"

namespace bv::game {
namespace {

constexpr float kDt = 1.f / 60;

class WheelTest : public testing::WorldTest {};

TEST_F(WheelTest, StopsAreDrawnInsideTheirAreaAlsoAcrossZero) {
  Random::seed(3);
  std::set<int32_t> wrapped;
  // With a fixed seed and 20 possible angles, 2000 draws give each about 100 chances, so one that
  // never appears points to a wrong range. The upper bound is excluded: 350 to 10 yields 350 to
  // 359 and 0 to 9.
  for (int i = 0; i < 2000; ++i) {
    const int32_t a = choose_stop_angle(350, 10);
    EXPECT_TRUE((a >= 350 && a <= 359) || (a >= 0 && a <= 9)) << a;
    wrapped.insert(a);
    const int32_t b = choose_stop_angle(57, 78);
    EXPECT_TRUE(b >= 57 && b < 78) << b;
  }
  EXPECT_EQ(wrapped.size(), 20u) << "every whole angle of the area, both sides of zero";
}

// A spin from a few start angles to a few stops: the wheel slows to the floor, ramps down only
// with the stop more than 316 degrees ahead, creeps in at the end and stands on the stop.
TEST_F(WheelTest, ASpinRampsDownAndStandsOnItsStop) {
  struct Case {
    float start;
    int32_t stop;
  };
  // The stops are ahead by 67, 160, 359.5 and 1 degree. With 1 degree the wheel cannot brake in
  // time and has to pass the stop and come round again.
  for (auto [start, stop] : {Case{0, 67}, Case{200, 0}, Case{359.5f, 359}, Case{90, 91}}) {
    WheelMechanism wheel;
    wheel.WheelIndex = start;
    wheel.spin_to(stop);
    int frames = 0;
    bool ramp_seen_far = false;
    // Sixty seconds of frames is the limit, so a wheel that never stops fails the test instead of
    // hanging it.
    while (frames < 60 * 60) {
      wheel.rotate_and_chase(kDt);
      // Read before change_speed(), which may start the ramp, so that the frame where it starts
      // can be told from later ones.
      const bool was_ramping = wheel.RampDown;
      if (wheel.change_speed(kDt)) break;
      if (!was_ramping && wheel.RampDown) ramp_seen_far = wheel.RunDistance > 316;
      if (was_ramping) {
        EXPECT_LE(wheel.speed, 100.f);
        EXPECT_GT(wheel.speed, 0.f);
      } else if (!wheel.RampDown) {
        EXPECT_GE(wheel.speed, 99.f) << "the floor holds until the ramp-down";
      }
      ++frames;
    }
    EXPECT_LT(frames, 60 * 60) << "start " << start << " stop " << stop;
    EXPECT_TRUE(ramp_seen_far);
    // The cast drops the fraction, so any position from 67 up to just under 68 counts as stop 67.
    EXPECT_EQ(static_cast<int32_t>(wheel.WheelIndex), stop);
    EXPECT_LT(wheel.speed, 4.f) << "it creeps onto the stop";
  }
}

TEST_F(WheelTest, TheBulbChaseWrapsAtItsBitAndLightsTheBulbsOfTheMask) {
  WheelMechanism wheel;
  for (int i = 0; i < 3; ++i) {
    auto& bulb = World::create("Sphere." + std::to_string(i + 1));
    bulb.add_component<Sprite>();
    World::create("bulb1", &bulb);
  }
  // The bulbs have to be in the world before find_parts() looks them up by name.
  World::flush();
  wheel.find_parts("Sphere.", "bulb1", "Spotlight");
  wheel.BulbMask = 0x08000005;  // bit 27 set: the next shift reaches the wrap bit
  wheel.rotate_and_chase(kDt);
  EXPECT_EQ(wheel.BulbMask, 0x0000000B) << "bit 28 comes back as bit 0";
  // The lights show the mask as it was before the shift: 5 has bits 0 and 2 set, so bulbs 0 and 2
  // are lit. The new mask, 0x0B, would have lit bulb 1 and left bulb 2 dark.
  EXPECT_EQ(wheel.Bulbs[0]->sprite_name, "BulbOn");
  EXPECT_EQ(wheel.Bulbs[1]->sprite_name, "BulbOff");
  EXPECT_TRUE(wheel.Glows[2]->active_self());
  EXPECT_FALSE(wheel.Glows[1]->active_self());
  wheel.bulbs_all_off();
  EXPECT_EQ(wheel.Bulbs[0]->sprite_name, "BulbOff");
  EXPECT_FALSE(wheel.Glows[0]->active_self());
}

}  // namespace
}  // namespace bv::game

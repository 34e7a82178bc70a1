/*
 * Checks how many particles an emitter keeps alive, how they move and how they are drawn. Most
 * tests set the public fields, call play() and advance the world with step(), whose frames last a
 * sixtieth of a second. The motion test calls simulate() directly, so that one large step exposes
 * the order of integration.
 */
#include "engine/widgets/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/core/tests/world_fixture.h"
#include "engine/widgets/recording_canvas.h"

namespace bv {
namespace {

class ParticleEmitterTest : public testing::WorldTest {
 protected:
  // Creates a new object at each call, so a second call in one test gives an independent emitter.
  ParticleEmitter& emitter() {
    auto& o = World::create("Sparks");
    auto& e = o.add_component<ParticleEmitter>();
    World::flush();
    return e;
  }
};

TEST_F(ParticleEmitterTest, BurstAndRateCountLiveParticlesUntilTheirLifetimeEnds) {
  auto& e = emitter();
  e.burst = 5;
  e.rate = 60;  // one a frame
  e.lifetime = 0.5f;
  e.play();
  EXPECT_EQ(e.live_count(), 5u) << "the burst is there at once";
  step(10);
  EXPECT_EQ(e.live_count(), 15u);
  // Thirty frames make 0.5 s, the lifetime, so the 5 burst particles are gone. The tolerance of 1
  // covers a particle born or dying right on the boundary.
  step(20);  // the burst has died; half a second's worth of the stream lives
  EXPECT_NEAR(static_cast<double>(e.live_count()), 30, 1);
  e.stop();
  step(31);
  EXPECT_EQ(e.live_count(), 0u) << "stopping lets the live ones run out";
  step(1);
  EXPECT_EQ(World::updater_count(), 0u) << "with nothing to move it leaves the frame's walk";
  e.play();
  step(10);
  EXPECT_EQ(e.live_count(), 15u) << "a play brings it back";
}

TEST_F(ParticleEmitterTest, DurationEndsEmissionAndTheCapHolds) {
  auto& e = emitter();
  e.rate = 600;
  e.duration = 0.25f;
  e.lifetime = 10;
  e.max_particles = 100;
  e.play();
  step(30);
  EXPECT_FALSE(e.emitting());
  EXPECT_EQ(e.live_count(), 100u) << "150 would have been born but the cap is 100";

  auto& f = emitter();
  f.rate = 120;
  f.duration = 0.5f;
  f.lifetime = 10;
  f.play();
  // Sixty frames last 1 s, twice the duration, so the count of 120 x 0.5 = 60 also shows that
  // emission stopped.
  step(60);
  EXPECT_EQ(f.live_count(), 60u) << "exactly rate x duration, whatever the frame steps";
}

TEST_F(ParticleEmitterTest, GravityBendsThePathAndSizeAndColourFollowTheAge) {
  auto& e = emitter();
  e.game_object().transform.local_position = {100, 50, 0};
  e.burst = 1;
  e.lifetime = 2;
  e.velocity_min = e.velocity_max = {60, 0};
  e.gravity = {0, -120};
  e.start_size = 10;
  e.end_size = 30;
  e.start_color = {1, 0, 0, 1};
  e.end_color = {0, 0, 1, 0};
  e.play();
  // Velocity becomes (60, -120) before the position moves. Moving first would leave y at 0.
  e.simulate(1);
  ASSERT_EQ(e.live_count(), 1u);
  const auto& p = e.particles()[0];
  EXPECT_NEAR(p.position.x, 60, 1e-3);
  EXPECT_NEAR(p.position.y, -120, 1e-3) << "one step of a second: v then x";
  RecordingCanvas canvas;
  e.draw(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  const auto& c = canvas.calls[0];
  EXPECT_NEAR(c.quad.center.x, 160, 1e-3) << "particles are drawn relative to the emitter";
  // At age 1 of 2 the blend is one half, so size is 10 + (30 - 10) / 2 = 20.
  EXPECT_NEAR(c.quad.size.x, 20, 1e-3);
  EXPECT_NEAR(c.color.r, 0.5f, 1e-3);
  EXPECT_NEAR(c.color.a, 0.5f, 1e-3);
}

// Sparks are born turned at random; a picture that must stay upright (a lit symbol) is not.
TEST_F(ParticleEmitterTest, ParticlesAreBornTurnedWithinTheirSpinSpread) {
  for (float spread : {360.f, 0.f}) {
    auto& e = emitter();
    e.burst = 20;
    e.spin_spread = spread;
    e.play();
    float widest = 0;
    for (const auto& p : e.particles()) {
      EXPECT_GE(p.spin, 0);
      EXPECT_LE(p.spin, spread);
      widest = std::max(widest, p.spin);
    }
    // With spread 0 the two bounds force every spin to 0. With 360, one nonzero spin among 20 is
    // enough.
    EXPECT_EQ(widest > 0, spread > 0) << spread;
  }
}

}  // namespace
}  // namespace bv

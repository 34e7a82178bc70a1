/*
 * Drops bodies into a small world with one static tray and checks where they end up and which
 * contacts are reported. The fixture builds the tray; each test adds its bodies, steps the world
 * and compares positions, or the collisions that Touches components recorded. Sixty steps make one
 * second.
 */
#include "engine/core/physics_body.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/tests/world_fixture.h"

namespace bv {
namespace {

// Hears the contacts its object begins.
struct Touches : Component {
  std::vector<Collision> seen;
  void on_collision_enter(const Collision& c) override { seen.push_back(c); }
};

class PhysicsBodyTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto& floor = World::create("Tray");
    floor.transform.local_position = {0, -100, 0};
    tray = &floor.add_component<StaticBox>();
    // A half height of 10 around y -100 puts the top at -90, so a gem of half height 10 rests with
    // its centre at -80.
    tray->half_extents = {200, 10, 50};
  }
  PhysicsBody& body(Vec3 at, GameObject* parent = nullptr) {
    auto& o = World::create("Gem", parent);
    o.transform.local_position = at;
    auto& b = o.add_component<PhysicsBody>();
    b.half_extents = {10, 10, 10};
    World::flush();
    return b;
  }
  static float y(const PhysicsBody& b) { return b.game_object().world_position().y; }
  StaticBox* tray = nullptr;
};

TEST_F(PhysicsBodyTest, FallsOntoAStaticBoxAndSettlesOnIt) {
  auto& gem = body({30, 200, 0});
  // Speed grows by 1600 / 60 each step before the move, so ten steps drop the gem by about 24.
  step(10);
  EXPECT_LT(y(gem), 200) << "gravity pulls it down";
  step(180);
  EXPECT_NEAR(y(gem), -80, 0.5) << "rests on the tray's top (-90) by its half height";
  // At rest, each step adds about 27 downwards and the bounce returns a quarter of it, 6.7. The
  // body zeroes a bounce slower than 40, hence exactly 0.
  EXPECT_EQ(gem.velocity.y, 0);
  EXPECT_TRUE(gem.grounded());
  EXPECT_FLOAT_EQ(gem.game_object().world_position().x, 30);
}

TEST_F(PhysicsBodyTest, LocksKinematicAndGravityEachStopTheirPart) {
  auto& locked = body({0, 200, 0});
  // A locked axis loses its velocity too, so 300 units per second move the body nowhere in x.
  locked.velocity = {300, 0, 0};
  locked.lock_position.x = true;
  locked.lock_rotation = AxisLocks::all();
  locked.angular_velocity = {0, 90, 0};
  auto& kinematic = body({100, 200, 0});
  kinematic.is_kinematic = true;
  auto& floating = body({-100, 200, 0});
  floating.use_gravity = false;
  floating.angular_velocity = {0, 0, 60};
  step(60);
  EXPECT_FLOAT_EQ(locked.game_object().world_position().x, 0);
  EXPECT_LT(y(locked), 200);
  EXPECT_EQ(locked.transform().local_euler.y, 0);
  EXPECT_FLOAT_EQ(y(kinematic), 200);
  EXPECT_FLOAT_EQ(y(floating), 200);
  EXPECT_NEAR(floating.transform().local_euler.z, 60, 1e-3);
}

TEST_F(PhysicsBodyTest, FallsThroughOnceTheBoxIsOffAndScalesWithItsParent) {
  tray->set_enabled(false);
  auto& gem = body({0, 0, 0});
  // One second of free fall from 0 covers about 813 units.
  step(60);
  EXPECT_LT(y(gem), -500) << "a disabled box lets it fall (the tray tipping its gems)";

  tray->set_enabled(true);
  auto& root = World::create("Root");
  root.transform.local_scale = {0.5f, 0.5f, 0.5f};
  auto& small = body({0, 400, 0}, &root);  // world y 200
  step(240);
  EXPECT_NEAR(y(small), -85, 0.5) << "half its 10 high box above -90, in world units";
}

TEST_F(PhysicsBodyTest, ALandingIsToldOnceToTheBodyAndTheBox) {
  auto& on_tray = tray->game_object().add_component<Touches>();
  auto& gem = body({0, 0, 0});
  // With the default 0.25 the gem would hop off the tray and land again, adding a second report.
  gem.bounciness = 0;
  auto& on_gem = gem.game_object().add_component<Touches>();
  World::flush();
  step(120);
  ASSERT_TRUE(gem.grounded()) << "resting on the tray, touching it every step";
  ASSERT_EQ(on_gem.seen.size(), 1u);
  EXPECT_EQ(on_gem.seen[0].other, &tray->game_object());
  EXPECT_EQ(on_gem.seen[0].normal, (Vec3{0, 1, 0}));
  ASSERT_EQ(on_tray.seen.size(), 1u);
  EXPECT_EQ(on_tray.seen[0].other, &gem.game_object());
  EXPECT_EQ(on_tray.seen[0].normal, (Vec3{0, -1, 0}));

  // simulate() returns before it changes the contact lists, so the next step still knows the tray
  // as touched.
  World::step(0, 1.0 / 60);
  step();
  EXPECT_EQ(on_gem.seen.size(), 1u) << "a step of no time (the game paused) ends no contact";

  gem.velocity = {0, 600, 0};  // up and back down again: a second landing
  step(120);
  EXPECT_EQ(on_gem.seen.size(), 2u);
}

TEST_F(PhysicsBodyTest, BodiesPassThroughEachOtherAndEachPairIsToldOnce) {
  tray->set_enabled(false);
  // Made first, so it is the one that reports the pair with `below`. A kinematic body never
  // reports, so `falling` reports `held` as well.
  auto& falling = body({0, 100, 0});
  auto& below = body({0, 50, 0});
  below.use_gravity = false;
  auto& held = body({0, -60, 0});
  held.is_kinematic = true;
  auto& on_falling = falling.game_object().add_component<Touches>();
  auto& on_below = below.game_object().add_component<Touches>();
  auto& on_held = held.game_object().add_component<Touches>();
  World::flush();
  step(40);
  EXPECT_LT(y(falling), -100) << "bodies do not stop each other";
  ASSERT_EQ(on_falling.seen.size(), 2u);
  EXPECT_EQ(on_falling.seen[0].other, &below.game_object());
  EXPECT_EQ(on_falling.seen[1].other, &held.game_object());
  ASSERT_EQ(on_below.seen.size(), 1u) << "both moving: told once, not by each";
  // `falling` arrives from above, and each listener gets the normal that points towards itself,
  // hence down.
  EXPECT_EQ(on_below.seen[0].normal, (Vec3{0, -1, 0}));
  ASSERT_EQ(on_held.seen.size(), 1u) << "a kinematic body hears of it from the moving one";
}

}  // namespace
}  // namespace bv

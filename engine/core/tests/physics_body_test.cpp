#include "engine/core/physics_body.h"

#include <gtest/gtest.h>

#include "engine/core/tests/world_fixture.h"

namespace bv {
namespace {

class PhysicsBodyTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto& floor = World::create("Tray");
    floor.transform.local_position = {0, -100, 0};
    tray = &floor.add_component<StaticBox>();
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
  step(10);
  EXPECT_LT(y(gem), 200) << "gravity pulls it down";
  step(180);
  EXPECT_NEAR(y(gem), -80, 0.5) << "rests on the tray's top (-90) by its half height";
  EXPECT_EQ(gem.velocity.y, 0);
  EXPECT_TRUE(gem.grounded());
  EXPECT_FLOAT_EQ(gem.game_object().world_position().x, 30);
}

TEST_F(PhysicsBodyTest, LocksKinematicAndGravityEachStopTheirPart) {
  auto& locked = body({0, 200, 0});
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
  step(60);
  EXPECT_LT(y(gem), -500) << "a disabled box lets it fall (the tray tipping its gems)";

  tray->set_enabled(true);
  auto& root = World::create("Root");
  root.transform.local_scale = {0.5f, 0.5f, 0.5f};
  auto& small = body({0, 400, 0}, &root);  // world y 200
  step(240);
  EXPECT_NEAR(y(small), -85, 0.5) << "half its 10 high box above -90, in world units";
}

}  // namespace
}  // namespace bv

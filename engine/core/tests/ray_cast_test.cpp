/*
 * Builds one small scene of boxes per test and casts rays straight down into it, checking which
 * object is hit, how far away and with what normal. SetUp places a floor, a shelf and a gem at
 * known heights, so an expected distance is the origin's y minus the y of a box top. The first
 * test runs a table of cases over the unchanged scene. The others alter the shelf or the floor
 * through the pointers SetUp keeps, then cast again.
 */
#include "engine/core/ray_cast.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/physics_body.h"
#include "engine/core/tests/world_fixture.h"

namespace bv {
namespace {

// Becomes a mask bit as 1u << kGround, which is 512.
constexpr int kGround = 9;

// A floor whose top is at y = 0 on layer 9, a shelf above it (top at 0.4) on layer 2 over
// x 1 to 2, and a body (a gem, 0.1 high) resting at x = -1 on the floor.
class RayCastTest : public testing::WorldTest {
 protected:
  void SetUp() override {
    // The base resets the static state, so it has to come before anything is created.
    WorldTest::SetUp();
    floor = &box("Floor", {0, -0.5f, 0}, {3, 0.5f, 1}, kGround);
    shelf = &box("Shelf", {1.5f, 0.3f, 0}, {0.5f, 0.1f, 1}, 2);
    auto& gem = World::create("Gem");
    gem.layer = 4;
    gem.transform.local_position = {-1, 0.05f, 0};
    auto& body = gem.add_component<PhysicsBody>();
    body.half_extents = {0.05f, 0.05f, 0.05f};
    body.is_kinematic = true;
    World::flush();
  }
  // The world owns the object; the returned reference serves only while that object lives.
  StaticBox& box(const char* name, Vec3 at, Vec3 half, int layer) {
    auto& o = World::create(name);
    o.layer = layer;
    o.transform.local_position = at;
    auto& b = o.add_component<StaticBox>();
    b.half_extents = half;
    return b;
  }
  StaticBox* floor = nullptr;
  StaticBox* shelf = nullptr;
};

TEST_F(RayCastTest, FindsTheNearestBoxTopBelowWithinTheLengthOnTheMaskedLayers) {
  struct Case {
    const char* what;
    Vec3 origin;
    float length;
    uint32_t mask;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  const Case cases[] = {
      {"straight down onto the floor", {0, 0.5f, 0}, 1, kAllLayers, "Floor", 0.5f},
      {"the shelf is nearer than the floor", {1.5f, 0.9f, 0}, 1, kAllLayers, "Shelf", 0.5f},
      {"a mask without the shelf's layer sees the floor",
       {1.5f, 0.9f, 0},
       1,
       1u << kGround,
       "Floor",
       0.9f},
      {"a body's box is hit too", {-1, 0.6f, 0}, 1, kAllLayers, "Gem", 0.5f},
      {"from inside the body it is not hit: the floor is",
       {-1, 0.05f, 0},
       1,
       kAllLayers,
       "Floor",
       0.05f},
      {"a floor exactly at the length is hit", {0, 1, 0}, 1, kAllLayers, "Floor", 1},
      {"beyond the length nothing is", {0, 1.01f, 0}, 1, kAllLayers, nullptr, 0},
      {"beside every box nothing is", {3.5f, 0.5f, 0}, 1, kAllLayers, nullptr, 0},
      {"below the floor nothing is", {0, -2, 0}, 5, kAllLayers, nullptr, 0},
      {"an empty mask sees nothing", {0, 0.5f, 0}, 1, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto hit = ray_cast_down(c.origin, c.length, c.mask);
    // An expected miss ends here, since there is no hit to read.
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    // ASSERT leaves the test on a miss, so the lines below never read an empty result.
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->object->name, c.hit) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 1e-5) << c.what;
    EXPECT_NEAR(hit->point.y, c.origin.y - c.distance, 1e-5) << c.what;
    EXPECT_EQ(hit->point.x, c.origin.x) << c.what;
    EXPECT_EQ(hit->normal, (Vec3{0, 1, 0})) << c.what;
  }
}

TEST_F(RayCastTest, SeesBoxesThatStopNoBodyButNotDisabledOnes) {
  // The mask is left to its default here, which must cover layers 2 and 9 for both hits to be
  // found.
  shelf->solid = false;
  auto hit = ray_cast_down({1.5f, 0.9f, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "Shelf");

  shelf->set_enabled(false);
  hit = ray_cast_down({1.5f, 0.9f, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "Floor");
}

TEST_F(RayCastTest, BoxesFollowTheirObjectsScale) {
  auto& root = World::create("LayoutRoot");
  root.transform.local_scale = {0.01f, 0.01f, 0.01f};
  floor->game_object().set_parent(&root);  // now 0.01 × its size, centred at y = -0.005
  World::flush();
  const auto hit = ray_cast_down({0.02f, 0.5f, 0}, 1);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 0.5f, 1e-5);
  // Half the width is 3 × 0.01 = 0.03, so x = 0.02 was over the floor and 0.05 is past its edge.
  EXPECT_FALSE(ray_cast_down({0.05f, 0.5f, 0}, 1)) << "the floor now spans x ±0.03";
}

}  // namespace
}  // namespace bv

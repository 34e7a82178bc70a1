/*
 * Checks that a spline is measured and walked by distance along the curve, first on a straight
 * line with uneven points, then on a half circle whose length is known. Short and empty paths and
 * distances outside the path are covered with the line.
 */
#include "engine/core/spline_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace bv {
namespace {

float gap(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST(SplinePathTest, AStraightPathIsItsChordAndClampsAtTheEnds) {
  const SplinePath line({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}});
  EXPECT_NEAR(line.length(), 10, 1e-3);
  // A quarter of the length; going by point index it would be halfway through the first span, near
  // x = 1.5.
  EXPECT_NEAR(line.position_at(2.5f).x, 2.5f, 1e-3) << "by distance, not by point index";
  EXPECT_NEAR(line.position_at(7).x, 7, 1e-3);
  EXPECT_EQ(line.position_at(-1), (Vec3{0, 0, 0}));
  EXPECT_EQ(line.position_at(99), (Vec3{10, 0, 0}));
  EXPECT_EQ(SplinePath({{4, 5, 6}}).position_at(1), (Vec3{4, 5, 6}));
  EXPECT_EQ(SplinePath().length(), 0);
}

TEST(SplinePathTest, ACurvePassesThroughItsPointsAtEvenArcLengthSteps) {
  std::vector<Vec3> arc;  // a half circle of radius 10 through nine points
  for (int i = 0; i <= 8; ++i) {
    const float a = std::numbers::pi_v<float> * i / 8;
    arc.push_back({10 * std::cos(a), 10 * std::sin(a), 0});
  }
  const SplinePath path(arc);
  EXPECT_NEAR(path.length(), 10 * std::numbers::pi_v<float>, 0.05);
  EXPECT_NEAR(gap(path.position_at(path.length() / 2), {0, 10, 0}), 0, 0.01);
  float shortest = 1e9f, longest = 0;
  // Twenty steps of 1.5 reach 30, short of the length of about 31.4, so no step is cut by the
  // clamp. A true step's chord is 20 × sin(0.075), about 1.4986.
  for (int i = 0; i < 20; ++i) {
    const float step = gap(path.position_at(i * 1.5f), path.position_at((i + 1) * 1.5f));
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_GT(shortest, 1.48f);
  EXPECT_LT(longest, 1.501f) << "equal distances make equal steps along the curve";
}

}  // namespace
}  // namespace bv

#pragma once
// A smooth path through points: cubic Bézier segments whose handles follow the neighbouring
// points (Catmull-Rom), so the curve passes through every point. It knows its length and the
// position at a distance along it, by arc length: equal distances are equal steps on the curve,
// whatever the spacing of the points. Distances outside 0 … length() clamp to the ends.
#include <vector>

#include "engine/core/math.h"

namespace bv {

class SplinePath {
 public:
  SplinePath() = default;
  explicit SplinePath(std::vector<Vec3> points);

  float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
  Vec3 position_at(float distance) const;
  // The point on segment `segment` at Bézier parameter t (0 … 1).
  Vec3 bezier(size_t segment, float t) const;
  const std::vector<Vec3>& points() const { return points_; }

 private:
  static constexpr int kSamples = 32;  // length samples per segment
  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // arc length at each sample, from 0
};

}  // namespace bv
